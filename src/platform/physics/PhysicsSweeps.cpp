/*
 * Sweeps a capsule through the Bullet world to find the first collider in its way, and works out
 * the push that frees a capsule from what it overlaps. Both jobs build a temporary capsule from
 * two points and hand Bullet a callback, which asks one filter twice: about the whole collision
 * object before the shapes are tested, then about the single collider that was touched. The second
 * question matters because a body is one Bullet object whose colliders may differ in layer or
 * owner.
 */
#include "platform/physics/PhysicsSweeps.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsState.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace aisle {
namespace {

// Decides, for Bullet's sweeps and contact tests, which collision objects count.
class ObjectFilter {
public:
    ObjectFilter(const QueryFilter& filter, bool hitTriggers)
        : filter(filter), hitTriggers(hitTriggers) {}

    bool Accepts(const btCollisionObject& object) const {
        if (object.getUserIndex() == kBodyTag) {
            const auto& body = *static_cast<const BodyEntry*>(object.getUserPointer());
            // One accepted part is enough to let the body through to the shape test; a body
            // without parts is refused, as any_of over nothing is false.
            return std::any_of(body.parts.begin(), body.parts.end(),
                               [this](const ColliderEntry* part) { return Accepts(*part); });
        }
        if (object.getUserIndex() == kColliderTag) {
            return Accepts(*static_cast<const ColliderEntry*>(object.getUserPointer()));
        }
        return false;
    }

    bool Accepts(const ColliderEntry& entry) const { return Passes(entry, filter, hitTriggers); }

private:
    // Held by reference, so the caller's filter must outlive this object; here both live for a
    // single call.
    const QueryFilter& filter;
    bool hitTriggers;
};

struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const ObjectFilter& filter, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), filter(filter), motion(to - from) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.Accepts(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btCollisionObject& object = *result.m_hitCollisionObject;
        // The motion is in world space, so a normal given in the object's frame is turned first.
        // With motion (2, 0, 0), a wall's normal (-1, 0, 0) gives -2 and counts, while a floor's
        // (0, 1, 0) gives 0 and does not.
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Touching something while moving away from it, or along it, is no hit.
        if (normal.dot(motion) >= -1e-6f * motion.length()) {
            // Leaving without the base class keeps the closest fraction as it was, so the sweep
            // can still find something farther along.
            return 1.0f;
        }
        // For a compound, Bullet passes the child's index as the triangle index. With -1, EntryAt
        // can still name a lone collider or the only part of a body.
        const int child =
            result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderEntry* entry = EntryAt(object, child);
        if (entry == nullptr || !filter.Accepts(*entry)) {
            return 1.0f;
        }
        // Bullet reports only hits nearer than the closest so far, so the last entry stored
        // belongs to the fraction the base class keeps.
        hitEntry = entry;
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    const ObjectFilter& filter;
    btVector3 motion;
    ColliderEntry* hitEntry = nullptr;
};

struct PenetrationCallback : btCollisionWorld::ContactResultCallback {
    PenetrationCallback(const ObjectFilter& filter, const btCollisionObject& self)
        : filter(filter), self(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object.hasContactResponse() && filter.Accepts(object);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int,
                             int index0, const btCollisionObjectWrapper* wrap1, int,
                             int index1) override {
        // Bullet may pass the pair in either order, and the child index and the normal's sign both
        // depend on which side the capsule is.
        const bool selfFirst = wrap0->getCollisionObject() == &self;
        const btCollisionObject& other = *(selfFirst ? wrap1 : wrap0)->getCollisionObject();
        ColliderEntry* entry = EntryAt(other, selfFirst ? index1 : index0);
        if (entry == nullptr || entry->trigger || !filter.Accepts(*entry)) {
            return 0.0f;
        }
        if (point.getDistance() < deepest) {
            deepest = point.getDistance();
            // The normal on B points towards A: out of the other side when the capsule is A.
            normal = selfFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        }
        return 0.0f;
    }

    const ObjectFilter& filter;
    const btCollisionObject& self;
    // Distances are negative when shapes overlap, so starting at zero leaves out mere gaps: of
    // 0.01, -0.02 and -0.05, the last one wins.
    btScalar deepest = 0.0f;
    btVector3 normal{0, 1, 0};
};

// Bullet's capsule stands along its local Y axis around its middle. For (0, 0, 0) and (2, 0, 0)
// the origin is (1, 0, 0) and Y is turned a quarter circle onto X.
btTransform CapsuleTransform(const Vector3& point1, const Vector3& point2) {
    const Vector3 axis = point2 - point1;
    const float length = glm::length(axis);
    btQuaternion rotation = btQuaternion::getIdentity();
    // Points that coincide make a sphere: there is no axis to divide out, and no rotation is
    // needed.
    if (length > 1e-6f) {
        btVector3 up(0, 1, 0);
        btVector3 along = ToBullet(axis / length);
        rotation = shortestArcQuatNormalize2(up, along);
    }
    return btTransform(rotation, ToBullet((point1 + point2) * 0.5f));
}

}  // namespace

PhysicsSweeps::PhysicsSweeps(PhysicsState& state, bool queriesHitTriggers)
    : state(state), queriesHitTriggers(queriesHitTriggers) {}

bool PhysicsSweeps::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                                const Vector3& direction, float maxDistance,
                                const QueryFilter& filter, RaycastHit& hit) const {
    const float length = glm::length(direction);
    // Written as negated comparisons so that NaN is refused too. On every false return, hit is
    // left untouched.
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || !(radius > 0.0f)) {
        return false;
    }
    const Vector3 unit = direction / length;
    // Bullet's height is the distance between the centres of the end spheres, so the two points
    // are those centres, not the capsule's tips.
    btCapsuleShape shape(radius, glm::length(point2 - point1));
    const btTransform from = CapsuleTransform(point1, point2);
    btTransform to = from;
    to.setOrigin(from.getOrigin() + ToBullet(unit * maxDistance));

    const ObjectFilter objects(filter, HitsTriggers(filter, queriesHitTriggers));
    SweepCallback callback(objects, from.getOrigin(), to.getOrigin());
    state.world.convexSweepTest(&shape, from, to, callback);
    if (!callback.hasHit() || callback.hitEntry == nullptr) {
        return false;
    }
    const ColliderEntry& entry = *callback.hitEntry;
    hit.collider = entry.handle;
    hit.object = Handle<GameObject>(entry.collider->Owner());
    hit.rigidbody = Handle<Rigidbody>(RigidbodyOf(entry));
    // The fraction is of the whole path: 0.25 of a maxDistance of 8 is a distance of 2.
    hit.distance = callback.m_closestHitFraction * maxDistance;
    hit.point = FromBullet(callback.m_hitPointWorld);
    hit.normal = glm::normalize(FromBullet(callback.m_hitNormalWorld));
    return true;
}

Vector3 PhysicsSweeps::ComputePenetration(const Vector3& point1, const Vector3& point2,
                                          float radius, const QueryFilter& filter) const {
    if (!(radius > 0.0f)) {
        return Vector3(0.0f);
    }
    btCapsuleShape shape(radius, glm::length(point2 - point1));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    btTransform transform = CapsuleTransform(point1, point2);
    // Triggers are left out whatever the filter says, since they must not push.
    const ObjectFilter objects(filter, false);
    Vector3 push{0.0f};
    // One contact at a time, deepest first: pushing out of a wall can push into the floor.
    for (int iteration = 0; iteration < 4; ++iteration) {
        probe.setWorldTransform(transform);
        PenetrationCallback callback(objects, probe);
        state.world.contactTest(&probe, callback);
        // Also ends the loop when nothing was touched, as deepest is then still zero. Overlaps up
        // to 0.0001 are left alone.
        if (callback.deepest >= -1e-4f) {
            break;
        }
        // The depth is negative, so it is negated: -0.03 along normal (1, 0, 0) moves the capsule
        // by (0.03, 0, 0).
        const btVector3 step = callback.normal * -callback.deepest;
        transform.setOrigin(transform.getOrigin() + step);
        push += FromBullet(step);
    }
    // The sum of all rounds; some overlap can remain after the fourth, as in a gap narrower than
    // the capsule.
    return push;
}

}  // namespace aisle
