/*
 * Answers ray and box queries in two stages. Bullet's broadphase collects the objects whose
 * bounding boxes are touched, then ShapeQueries tests the exact shape of each entry that passes
 * the filter. One collision object can stand for several colliders, so results are per entry, not
 * per Bullet object. Both stages rely on boxes and transforms being current when the query is
 * made.
 */
#include "platform/physics/PhysicsQueries.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsState.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeQueries.h"

namespace aisle {
namespace {

// Rays longer than this are cut: the broadphase wants a finite segment.
constexpr float kLongestRay = 1.0e5f;

// Every collision object whose broadphase box a ray or a box touches.
struct Candidates : btBroadphaseRayCallback {
    // May hold objects the query does not really touch, in whatever order the broadphase visits
    // them.
    std::vector<const btCollisionObject*> objects;

    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        // Returning true keeps the search going; here every candidate is wanted.
        return true;
    }
};

OrientedBox BoxOf(const ColliderEntry& entry, const btTransform& t) {
    return {FromBullet(t.getOrigin()), FromBullet(t.getRotation()), entry.halfExtents};
}

CapsuleVolume CapsuleOf(const ColliderEntry& entry, const btTransform& t) {
    const Vector3 center = FromBullet(t.getOrigin());
    // Column 1 is the capsule's own y axis in world space. The two points are the centres of the
    // caps, so the capsule reaches one radius beyond each.
    const Vector3 up = FromBullet(t.getBasis().getColumn(1)) * entry.halfSegment;
    return {center - up, center + up, entry.radius};
}

// Calls `visit` with the entry's exact shape at the pose, whatever kind of shape it is.
template <typename Visit>
bool VisitVolume(const ColliderEntry& entry, const btTransform& transform, Visit&& visit) {
    switch (entry.shape) {
        case Collider::Shape::Box:
            return visit(BoxOf(entry, transform));
        case Collider::Shape::Sphere:
            return visit(SphereVolume{FromBullet(transform.getOrigin()), entry.radius});
        case Collider::Shape::Capsule:
            return visit(CapsuleOf(entry, transform));
    }
    return false;
}

}  // namespace

PhysicsQueries::PhysicsQueries(PhysicsState& state, bool queriesHitTriggers)
    : state(state), queriesHitTriggers(queriesHitTriggers) {}

bool PhysicsQueries::Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter,
                             RaycastHit& hit) const {
    const float length = glm::length(ray.direction);
    // Written as negations so that NaN is refused along with zero and negative values.
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) {
        return false;
    }
    // Distances are in world units whatever the length of the given direction: (0, 0, 2) with a
    // maxDistance of 5 ends 5 away, not 10.
    const Vector3 direction = ray.direction / length;
    maxDistance = std::min(maxDistance, kLongestRay);
    const btVector3 from = ToBullet(ray.origin);
    const btVector3 to = ToBullet(ray.origin + direction * maxDistance);

    Candidates candidates;
    for (int axis = 0; axis < 3; ++axis) {
        candidates.m_rayDirectionInverse[axis] =
            direction[axis] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[axis];
        candidates.m_signs[axis] = candidates.m_rayDirectionInverse[axis] < 0.0f;
    }
    // The ray's length along the unit direction, which bounds the broadphase walk.
    candidates.m_lambda_max = maxDistance;
    state.broadphase.rayTest(from, to, candidates);

    const bool hitTriggers = HitsTriggers(filter, queriesHitTriggers);
    const ColliderEntry* best = nullptr;
    ShapeRayHit bestHit;
    bestHit.distance = maxDistance;
    std::vector<ColliderEntry*> entries;
    for (const btCollisionObject* object : candidates.objects) {
        EntriesOf(*object, entries);
        for (const ColliderEntry* entry : entries) {
            if (!Passes(*entry, filter, hitTriggers)) {
                continue;
            }
            const btTransform transform = WorldTransform(*entry);
            ShapeRayHit shapeHit;
            const bool found = VisitVolume(*entry, transform, [&](const auto& volume) {
                // The best distance so far is the limit for the next shape, so later candidates
                // only matter when they are nearer.
                return ShapeQueries::Raycast(volume, ray.origin, direction, bestHit.distance,
                                             shapeHit);
            });
            // The first hit counts even at exactly maxDistance; after that only a strictly nearer
            // one wins, so a tie keeps the earlier candidate.
            if (found && (best == nullptr || shapeHit.distance < bestHit.distance)) {
                best = entry;
                bestHit = shapeHit;
            }
        }
    }
    if (best == nullptr) {
        return false;
    }
    // `hit` is written only on success; a miss leaves the caller's value as it was.
    hit.collider = best->handle;
    hit.object = Handle<GameObject>(best->collider->Owner());
    hit.rigidbody = Handle<Rigidbody>(RigidbodyOf(*best));
    hit.distance = bestHit.distance;
    hit.point = ray.origin + direction * bestHit.distance;
    hit.normal = bestHit.normal;
    return true;
}

std::vector<Collider*> PhysicsQueries::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                  const Quaternion& rotation,
                                                  const QueryFilter& filter) const {
    // A zero quaternion (what `{}` makes) means no rotation rather than a box of nowhere.
    const float turn = glm::length(rotation);
    const OrientedBox query{center,
                            turn > 1e-6f ? rotation / turn : Quaternion(1.0f, 0.0f, 0.0f, 0.0f),
                            glm::abs(halfExtents)};
    Vector3 reach{0.0f};
    const glm::mat3 axes = glm::mat3_cast(query.rotation);
    for (int i = 0; i < 3; ++i) {
        // The upright box around the turned one: half extents of 1 turned 45 degrees about y reach
        // 1.41 in x and z, and 1 in y.
        reach += glm::abs(axes[i]) * query.halfExtents[i];
    }
    // Without this margin the broadphase could drop a shape that lies within the touch tolerance
    // before the exact test sees it.
    reach += Vector3(ShapeQueries::kTouchTolerance);
    Candidates candidates;
    state.broadphase.aabbTest(ToBullet(center - reach), ToBullet(center + reach), candidates);

    const bool hitTriggers = HitsTriggers(filter, queriesHitTriggers);
    std::vector<Collider*> found;
    std::vector<ColliderEntry*> entries;
    for (const btCollisionObject* object : candidates.objects) {
        EntriesOf(*object, entries);
        for (const ColliderEntry* entry : entries) {
            if (!Passes(*entry, filter, hitTriggers)) {
                continue;
            }
            const btTransform transform = WorldTransform(*entry);
            const bool overlaps = VisitVolume(*entry, transform, [&](const auto& volume) {
                return ShapeQueries::Overlaps(query, volume);
            });
            if (overlaps) {
                // A body's parts are reported one by one, so several colliders of the same body
                // can be in the result.
                found.push_back(entry->collider);
            }
        }
    }
    return found;
}

}  // namespace aisle
