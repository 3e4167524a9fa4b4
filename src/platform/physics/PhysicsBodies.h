#pragma once

#include <cstdint>

#include "platform/core/Math.h"

namespace aisle {

class Collider;
class Rigidbody;
struct BodyEntry;
struct ColliderEntry;
struct PhysicsState;

// Puts colliders and bodies into the physics world and takes them out: a static collider or a
// body's trigger as a collision object of its own, a body's solid colliders as one compound.
// Private to platform/physics; the components reach it through PhysicsWorld.
class PhysicsBodies {
public:
    explicit PhysicsBodies(PhysicsState& state);

    // A collider entering keeps `serial` when it had one before (non-zero), so that what it
    // touched it still touches.
    void AddCollider(Collider& collider, std::uint64_t serial = 0);
    void RemoveCollider(Collider& collider);
    // Builds it again from its settings and its object's scale and layer.
    void RefreshCollider(Collider& collider);
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    void RefreshBody(Rigidbody& rigidbody);
    // (Re)builds a body's compound from its parts and puts it in the world where its object is.
    void BuildBody(BodyEntry& entry);

    // The collider's pose as its object stands now, and the scale its shape is made for.
    static void PoseFromObject(const ColliderEntry& entry, Vector3& position, Quaternion& rotation);
    static Vector3 ScaleOf(const ColliderEntry& entry);

private:
    // The nearest body in the world on the collider's object or above it.
    BodyEntry* BodyFor(const Collider& collider) const;
    void AddStandalone(ColliderEntry& entry);
    static void Measure(ColliderEntry& entry);

    PhysicsState& state;
};

}  // namespace aisle
