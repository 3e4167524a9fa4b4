/*
 * Raises OnEnter for colliders that physics reports entering, and for those already inside when
 * the zone is activated. Activation only sets a flag; the next physics step does the looking,
 * unless an enter report comes first and clears it. Colliders found that way are remembered until
 * the following step so their own reports are swallowed.
 */
#include "tutorial/Trigger.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace aisle {

void Trigger::Show() {
    Owner().SetActive(true);
}

void Trigger::Hide() {
    Owner().SetActive(false);
}

void Trigger::OnActivated() {
    lookInside = true;
    countedInside.clear();
}

void Trigger::OnDeactivated() {
    lookInside = false;
    countedInside.clear();
}

void Trigger::OnTriggerEnter(Collider& other) {
    const auto counted = std::find(countedInside.begin(), countedInside.end(), &other);
    if (counted != countedInside.end()) {
        // Each remembered collider swallows one report; if the same one leaves and comes back
        // later, it counts as a new entry.
        countedInside.erase(counted);
        return;
    }
    Enter();
}

void Trigger::OnPhysicsStep() {
    // Anything the physics was to report for the step the zone was shown has been reported.
    countedInside.clear();
    if (!lookInside) {
        return;
    }
    lookInside = false;
    std::vector<Handle<Collider>> inside = MovingInside();
    if (!inside.empty()) {
        // Raised once however many are inside: three bodies found give one OnEnter, and all three
        // are remembered.
        Enter();
        countedInside = std::move(inside);
    }
}

void Trigger::Enter() {
    lookInside = false;
    OnEnter.Raise();
}

std::vector<Handle<Collider>> Trigger::MovingInside() const {
    std::vector<Handle<Collider>> inside;
    PhysicsWorld* world = GetScene().FindService<PhysicsWorld>();
    if (world == nullptr) {
        return inside;
    }
    // A mirrored object has a negative scale, which would give negative half extents; the absolute
    // value keeps the size right.
    const Vector3 scale = glm::abs(Owner().LossyScale());
    for (const Collider* volume : Owner().GetComponents<Collider>()) {
        if (!volume->IsTrigger() || !volume->IsInWorld() ||
            volume->GetShape() != Collider::Shape::Box) {
            continue;
        }
        const Vector3 center = Owner().TransformPoint(volume->Center());
        // A box of size 2 at scale 3 reaches 3 units each way from its center.
        const Vector3 half = 0.5f * volume->Size() * scale;
        const QueryFilter filter{.triggers = TriggerQuery::Ignore, .ignore = &Owner()};
        for (Collider* found : world->OverlapBox(center, half, Owner().Rotation(), filter)) {
            const bool moving = found->AttachedRigidbody() != nullptr ||
                                dynamic_cast<CharacterController*>(found) != nullptr;
            // The same collider can overlap several of the zone's boxes, so it is added only once.
            if (moving && std::find(inside.begin(), inside.end(), found) == inside.end()) {
                inside.emplace_back(found);
            }
        }
    }
    return inside;
}

}  // namespace aisle
