#pragma once

#include "platform/core/Math.h"

namespace aisle {

struct PhysicsState;
struct QueryFilter;
struct RaycastHit;

// Capsule sweeps and penetration, through Bullet's convex sweeps and contact tests: what the
// character controller moves by. Private to platform/physics; the game asks PhysicsWorld.
class PhysicsSweeps {
public:
    PhysicsSweeps(PhysicsState& state, bool queriesHitTriggers);

    // As PhysicsWorld::CapsuleCast and PhysicsWorld::ComputePenetration.
    bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                     const Vector3& direction, float maxDistance, const QueryFilter& filter,
                     RaycastHit& hit) const;
    Vector3 ComputePenetration(const Vector3& point1, const Vector3& point2, float radius,
                               const QueryFilter& filter) const;

private:
    PhysicsState& state;
    bool queriesHitTriggers;
};

}  // namespace aisle
