/*
 * Holds the authored shape of a collider and passes each change on to the scene's PhysicsWorld.
 * The setters store the new value and then call Changed, which has the world refresh this
 * collider. The component hooks add the collider on activation, take it out on deactivation or
 * destruction, and report moves and layer changes. Without a world, a setter still keeps its value
 * and the queries answer null or false.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace aisle {

void Collider::SetShape(Shape value) {
    settings.shape = value;
    Changed();
}

void Collider::SetCenter(const Vector3& value) {
    settings.center = value;
    Changed();
}

void Collider::SetSize(const Vector3& value) {
    // One negative axis rejects the whole size, so (1, -2, 1) changes nothing; zero passes.
    if (value.x < 0.0f || value.y < 0.0f || value.z < 0.0f) {
        Log::Error("The collider of \"{}\" cannot be {} x {} x {}; keeping its size",
                   Owner().Name(), value.x, value.y, value.z);
        return;
    }
    settings.size = value;
    Changed();
}

void Collider::SetRadius(float value) {
    if (value < 0.0f) {
        Log::Error("The collider of \"{}\" cannot have a radius of {}; keeping {}", Owner().Name(),
                   value, settings.radius);
        return;
    }
    settings.radius = value;
    Changed();
}

void Collider::SetHeight(float value) {
    if (value < 0.0f) {
        Log::Error("The collider of \"{}\" cannot have a height of {}; keeping {}", Owner().Name(),
                   value, settings.height);
        return;
    }
    settings.height = value;
    Changed();
}

void Collider::SetTrigger(bool value) {
    // Setting the same value again returns before the world has to refresh the collider.
    if (settings.isTrigger == value) {
        return;
    }
    settings.isTrigger = value;
    Changed();
}

Rigidbody* Collider::AttachedRigidbody() const {
    const PhysicsWorld* world = GetScene().FindService<PhysicsWorld>();
    return world != nullptr ? world->AttachedRigidbody(*this) : nullptr;
}

bool Collider::IsInWorld() const {
    const PhysicsWorld* world = GetScene().FindService<PhysicsWorld>();
    return world != nullptr && world->Contains(*this);
}

void Collider::OnActivated() {
    // Service gives a reference, so this is the one place here without a null check on the world.
    GetScene().Service<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDeactivated() {
    if (PhysicsWorld* world = GetScene().FindService<PhysicsWorld>()) {
        world->RemoveCollider(*this);
    }
}

void Collider::OnDestroyed() {
    OnDeactivated();
}

void Collider::OnTransformChanged() {
    if (PhysicsWorld* world = GetScene().FindService<PhysicsWorld>()) {
        world->ColliderMoved(*this);
    }
}

void Collider::OnLayerChanged() {
    // A new layer takes the same path as a move, through ColliderMoved.
    OnTransformChanged();
}

void Collider::Changed() {
    if (PhysicsWorld* world = GetScene().FindService<PhysicsWorld>()) {
        world->RefreshCollider(*this);
    }
}

}  // namespace aisle
