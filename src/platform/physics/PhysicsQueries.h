#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ray.h"

namespace aisle {

class Collider;
struct PhysicsState;
struct QueryFilter;
struct RaycastHit;

// Rays and overlap boxes against the true shapes of the colliders (ShapeQueries), with Bullet's
// broadphase only narrowing the candidates: Bullet's own narrow phase rounds box edges by its
// margin, and a player aiming at a shelf's corner should hit what is drawn. Private to
// platform/physics; the game asks PhysicsWorld.
class PhysicsQueries {
public:
    PhysicsQueries(PhysicsState& state, bool queriesHitTriggers);

    // As PhysicsWorld::Raycast and PhysicsWorld::OverlapBox.
    bool Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter,
                 RaycastHit& hit) const;
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& rotation, const QueryFilter& filter) const;

private:
    PhysicsState& state;
    bool queriesHitTriggers;
};

}  // namespace aisle
