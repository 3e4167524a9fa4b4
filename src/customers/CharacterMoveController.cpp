#include "customers/CharacterMoveController.h"

#include <algorithm>
#include <cmath>

#include "customers/CharacterAnimatorHandler.h"
#include "customers/CharacterStateMachine.h"
#include "customers/Customer.h"
#include "customers/CustomerLinePoint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/navigation/NavMeshAgent.h"
#include "store/Shelf.h"
#include "store/Supermarket.h"

namespace aisle {
namespace {

// A destination this close to the world's origin stands for none.
bool IsNone(const Vector3& point) {
    return glm::dot(point, point) < 1e-10f;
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
        SetDestination(point->Position());
    }
    if (CharacterStateMachine* machine = character.Get()) {
        machine->SwitchState(CharacterStateType::Go_To_Store);
    }
}

void CharacterMoveController::WalkToShelf(Shelf& shelf) {
    FadeToWalk();
    if (const GameObject* point = shelf.CustomerPoint()) {
        SetDestination(point->Position());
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
