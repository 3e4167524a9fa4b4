#include "customers/CharacterMoveController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "customers/CharacterAnimatorHandler.h"
#include "customers/CharacterStateMachine.h"
#include "customers/Customer.h"
#include "customers/CustomerLinePoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/DebugDraw.h"
#include "platform/services/Application.h"
#include "store/Shelf.h"
#include "store/Supermarket.h"

namespace aisle {
namespace {

// A destination this close to the world's origin stands for none.
bool IsNone(const Vector3& point) {
    return glm::dot(point, point) < 1e-10f;
}

// Where customers stand by a shelf, nearest its customer point first, in steps along the shelf
// (x) and away from it (y), the step a little wider than a customer.
constexpr float kSpotStep = 0.7f;
constexpr std::array<Vector2, 15> kSpots{{{0, 0},
                                          {-1, 0},
                                          {1, 0},
                                          {0, 1},
                                          {-1, 1},
                                          {1, 1},
                                          {-2, 0},
                                          {2, 0},
                                          {-2, 1},
                                          {2, 1},
                                          {0, 2},
                                          {-1, 2},
                                          {1, 2},
                                          {-2, 2},
                                          {2, 2}}};
// Another customer that stands or walks to within this of a spot has it.
constexpr float kSpotTaken = 0.5f;

float FlatDistance(const Vector3& a, const Vector3& b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

}  // namespace

CharacterMoveController::CharacterMoveController(const Settings& settings)
    : rotSpeed(settings.rotSpeed) {}

void CharacterMoveController::OnCreated() {
    agent = Handle<NavMeshAgent>(Owner().GetComponent<NavMeshAgent>());
    character = Handle<CharacterStateMachine>(Owner().GetComponent<CharacterStateMachine>());
}

void CharacterMoveController::OnUpdate() {
    // Sent every frame while walking; the agent plans again only when the point changed.
    if (!IsNone(destination)) {
        if (NavMeshAgent* walker = agent.Get()) {
            walker->SetDestination(destination);
        }
    }
}

void CharacterMoveController::OnLateUpdate() {
    Scene& scene = GetScene();
    if (!scene.Service<Application>().IsEditor()) {
        return;
    }
    constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
    constexpr float kFacingRay = 5.0f;
    DebugDraw& draw = scene.Service<DebugDraw>();
    const GameObject& self = Owner();
    const Vector3 above = self.Position() + kVectorUp;
    draw.DrawLine(above, destination, kWhite);
    if (const NavMeshAgent* walker = agent.Get()) {
        draw.DrawLine(above, above + self.Forward() * walker->CurrentSpeed(), kWhite);
    }
    draw.DrawLine(above, above + self.Forward() * kFacingRay, kRed);
}

void CharacterMoveController::FadeToWalk() {
    CharacterStateMachine* machine = character.Get();
    if (CharacterAnimatorHandler* animator =
            machine != nullptr ? machine->AnimatorHandler() : nullptr) {
        animator->CrossFadeAnimation("Walk", 0.1f);
    }
}

void CharacterMoveController::GoToStore() {
    FadeToWalk();
    Supermarket* store = Supermarket::Instance(GetScene());
    if (const GameObject* point = store != nullptr ? store->LookingPoint() : nullptr) {
        SetDestination(FreeSpotBy(point->Position(), point->Forward()));
    }
    if (CharacterStateMachine* machine = character.Get()) {
        machine->SwitchState(CharacterStateType::Go_To_Store);
    }
}

// Everyone sent to one point (a shelf's customer point, the looking point) would stand on it,
// inside each other for as long as they take, look round and wait for a place in the queue: each
// stands at the nearest spot round the point that nobody else has and the mesh reaches, and on
// the point itself when it is free. The spots spread along the floor and to the `away` side.
Vector3 CharacterMoveController::FreeSpotBy(const Vector3& point, Vector3 away) const {
    away.y = 0.0f;
    away = glm::dot(away, away) > 1e-6f ? glm::normalize(away) : kVectorForward;
    const Vector3 along = glm::cross(kVectorUp, away);
    NavMesh* mesh = GetScene().FindService<NavMesh>();
    if (mesh == nullptr) {
        return point;
    }
    // The farthest spot, and a little more.
    const float reach = (glm::length(kSpots.back()) + 1.0f) * kSpotStep;
    // From the crowd's own list: looking through the scene's objects for customers cost every
    // newcomer a walk over the whole stocked store.
    const std::vector<Vector3> others = mesh->Crowd().PlacesNear(point, reach, agent.Get());
    for (const Vector2& step : kSpots) {
        const Vector3 spot = point + (along * step.x + away * step.y) * kSpotStep;
        if (std::any_of(others.begin(), others.end(), [&](const Vector3& taken) {
                return FlatDistance(taken, spot) < kSpotTaken;
            })) {
            continue;
        }
        if (step == Vector2(0.0f)) {
            return spot;
        }
        // Walked to from the point in a straight line: a spot round a shelf's corner or behind a
        // wall is no place to stand by it.
        const std::optional<Vector3> ground = mesh->SamplePosition(spot, 0.1f);
        if (!ground || FlatDistance(*ground, spot) > 0.05f) {
            continue;
        }
        const NavMeshPath path = mesh->FindPath(point, *ground);
        if (path.status == NavMeshPath::Status::Complete &&
            path.Length() <= FlatDistance(point, *ground) + 0.05f) {
            return *ground;
        }
    }
    return point;
}

void CharacterMoveController::WalkToShelf(Shelf& shelf) {
    FadeToWalk();
    if (const GameObject* point = shelf.CustomerPoint()) {
        SetDestination(FreeSpotBy(point->Position(), point->Position() - shelf.Owner().Position()));
    }
    CharacterStateMachine* machine = character.Get();
    if (Customer* customer = machine != nullptr ? machine->Customer() : nullptr) {
        customer->SetShelf(shelf);
    }
    if (machine != nullptr) {
        machine->SwitchState(CharacterStateType::Walk_To_Get_Product);
    }
}

void CharacterMoveController::WalkToCash(CustomerLinePoint& lastFreePoint) {
    FadeToWalk();
    SetDestination(lastFreePoint.Owner().Position());
    if (CharacterStateMachine* machine = character.Get()) {
        machine->SwitchState(CharacterStateType::Walk_To_Cash);
    }
}

void CharacterMoveController::ChangeLineOrder(CustomerLinePoint& linePoint) {
    FadeToWalk();
    SetDestination(linePoint.Owner().Position());
}

void CharacterMoveController::GoOutStore() {
    FadeToWalk();
    Supermarket* store = Supermarket::Instance(GetScene());
    if (const GameObject* exit = store != nullptr ? store->GetRamdomOutOfStorePoint() : nullptr) {
        SetDestination(exit->Position());
    }
    if (CharacterStateMachine* machine = character.Get()) {
        machine->SwitchState(CharacterStateType::Go_Out_Store);
    }
}

void CharacterMoveController::WalkToPosition(const Vector3& position) {
    FadeToWalk();
    SetDestination(position);
}

void CharacterMoveController::WaitInLine() {
    StopAndIdleAnimation();
    if (CharacterStateMachine* machine = character.Get()) {
        machine->SwitchState(CharacterStateType::Wait_In_Line);
    }
}

void CharacterMoveController::StopAndIdleAnimation() {
    Stop();
    CharacterStateMachine* machine = character.Get();
    if (CharacterAnimatorHandler* animator =
            machine != nullptr ? machine->AnimatorHandler() : nullptr) {
        animator->CrossFadeAnimation("Idle", 0.1f);
    }
}

void CharacterMoveController::Stop() {
    if (NavMeshAgent* walker = agent.Get()) {
        walker->SetStopped(true);
    }
    destination = Vector3{0.0f};
}

void CharacterMoveController::SetDestination(const Vector3& point) {
    if (NavMeshAgent* walker = agent.Get()) {
        walker->SetStopped(false);
    }
    destination = point;
}

void CharacterMoveController::RotateToTarget(const Vector3& target) {
    GameObject& self = Owner();
    const Vector3 d = target - self.Position();
    const Vector3 forward = self.Forward();
    const float n = std::sqrt(glm::dot(d, d) * glm::dot(forward, forward));
    if (n < 1e-15f) {
        return;
    }
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(d, forward) / n, -1.0f, 1.0f)));
    if (angle <= 5.0f) {
        return;
    }
    const float t = std::clamp(rotSpeed * GetScene().GetClock().DeltaTime(), 0.0f, 1.0f);
    self.SetRotation(glm::slerp(self.Rotation(), LookRotation(d, kVectorUp), t));
}

void CharacterMoveController::LookAt(const Vector3& target) {
    const Vector3 d = target - Owner().Position();
    if (glm::dot(d, d) > 0.0f) {
        Owner().SetRotation(LookRotation(d, kVectorUp));
    }
}

}  // namespace aisle
