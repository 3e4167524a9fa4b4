#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace aisle {

class CharacterStateMachine;
class CustomerLinePoint;
class NavMeshAgent;
class Shelf;

// Walks one customer over the navigation mesh: the walks of its road (each fading to "Walk",
// setting the point and asking for the state that watches for arrival), stopping, and turning
// toward a point.
class CharacterMoveController : public Component {
public:
    struct Settings {
        float rotSpeed = 10.0f;  // share of the remaining turn closed per second
    };

    CharacterMoveController() = default;
    explicit CharacterMoveController(const Settings& settings);

    // The zero vector stands for none.
    const Vector3& Destination() const { return destination; }
    NavMeshAgent* Agent() const { return agent.Get(); }

    void OnCreated() override;
    void OnUpdate() override;
    // In the editor: a white line from a metre above the customer to its destination, a white
    // ray along its facing as long as its walking speed, and a red ray 5 m along its facing.
    void OnLateUpdate() override;

    void GoToStore();
    void WalkToShelf(Shelf& shelf);
    void WalkToCash(CustomerLinePoint& lastFreePoint);
    void ChangeLineOrder(CustomerLinePoint& linePoint);
    void GoOutStore();
    void WalkToPosition(const Vector3& position);
    void WaitInLine();
    void StopAndIdleAnimation();
    void Stop();
    void SetDestination(const Vector3& point);
    void RotateToTarget(const Vector3& target);
    void LookAt(const Vector3& target);

private:
    void FadeToWalk();
    Vector3 FreeSpotBy(const Vector3& point, Vector3 away) const;

    Vector3 destination{0.0f};
    Handle<NavMeshAgent> agent;
    Handle<CharacterStateMachine> character;
    float rotSpeed = 10.0f;
};

}  // namespace aisle
