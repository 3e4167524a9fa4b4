#pragma once

// Private to platform/physics: what the physics world's parts (bodies, contacts, queries, sweeps)
// share. Nothing outside this folder includes it, so the game never sees Bullet.

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/physics/Collider.h"
#include "platform/physics/DynamicsWorld.h"

namespace aisle {

class GameObject;
class Rigidbody;
struct QueryFilter;

inline btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}

inline Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Both libraries rotate vectors as q v q*; only the storage order differs.
inline btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

inline Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

inline btTransform MakeTransform(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

// What a Bullet collision object's user index says its user pointer is.
constexpr int kColliderTag = 1;
constexpr int kBodyTag = 2;

struct BodyEntry;

// A collider in the world. Static colliders and those riding along on their own (triggers of a
// body, character capsules) have a collision object of their own; a solid collider of a body is a
// child shape of that body's compound.
struct ColliderEntry {
    enum class Kind { Static, Follower, Part };

    Collider* collider = nullptr;
    Handle<Collider> handle;
    std::uint64_t serial = 0;
    Kind kind = Kind::Static;
    bool trigger = false;
    bool character = false;
    int layer = 0;
    bool queued = false;  // on the list of those to sync

    // The true dimensions in world units, for the exact queries.
    Collider::Shape shape = Collider::Shape::Box;
    Vector3 halfExtents{0.5f};
    float radius = 0.5f;
    float halfSegment = 0.0f;  // capsule: half the distance between the end spheres' centres
    Vector3 scale{1.0f};       // the object's lossy scale the dimensions were made for
    std::unique_ptr<btCollisionShape> bulletShape;

    std::unique_ptr<btCollisionObject> object;       // Static and Follower
    const Rigidbody* follows = nullptr;              // Follower: the body it rides with, if any
    BodyEntry* body = nullptr;                       // Part
    btTransform local = btTransform::getIdentity();  // Part: its place in the compound

    Vector3 syncedPosition{0.0f};
    Quaternion syncedRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct BodyEntry {
    Rigidbody* rigidbody = nullptr;
    Handle<Rigidbody> handle;
    std::uint64_t serial = 0;
    int layer = 0;
    bool kinematic = false;
    bool queued = false;  // on the list of those to sync
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    std::vector<ColliderEntry*> parts;
    Vector3 centerOfMass{0.0f};  // in the object's frame, scaled
    bool inWorld = false;
    Vector3 writtenPosition{0.0f};
    Quaternion writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// Keeps out of the narrow phase every pair that can neither push nor report anything: static
// against static, a body against its own triggers, kinematic against static.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override;
};

// The Bullet world and every collider and body in it.
struct PhysicsState {
    static constexpr int kLayerCount = 32;

    PhysicsState();
    // Pools for the contacts the store has at once, not Bullet's thousands.
    static btDefaultCollisionConstructionInfo PoolSizes();
    PhysicsState(const PhysicsState&) = delete;
    PhysicsState& operator=(const PhysicsState&) = delete;

    ColliderEntry* Find(const Collider& collider) const;
    BodyEntry* Find(const Rigidbody& rigidbody) const;
    // The layers a collision object on this layer meets, as Bullet's filter mask.
    int MaskOf(int layer) const { return static_cast<int>(layerMasks[layer]); }

    // Declared in the order Bullet needs them built; they go in reverse.
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    std::unordered_map<const Collider*, std::unique_ptr<ColliderEntry>> colliders;
    std::unordered_map<const Rigidbody*, std::unique_ptr<BodyEntry>> bodies;
    // The same, in the order they entered, so that every run syncs and reports alike.
    std::map<std::uint64_t, ColliderEntry*> colliderOrder;
    std::map<std::uint64_t, BodyEntry*> bodyOrder;
    // Serials of the colliders and bodies whose objects moved since the last sync; only these are
    // synced, so standing objects cost nothing per step.
    std::vector<std::uint64_t> movedColliders;
    std::vector<std::uint64_t> movedBodies;
    std::array<std::uint32_t, kLayerCount> layerMasks;
    std::uint64_t nextSerial = 1;
};

inline int Group(int layer) {
    return static_cast<int>(1u << layer);
}

// The collider's exact world pose, as the world has it now.
inline btTransform WorldTransform(const ColliderEntry& entry) {
    if (entry.kind == ColliderEntry::Kind::Part) {
        return entry.body->body->getWorldTransform() * entry.local;
    }
    return entry.object->getWorldTransform();
}

// The collider a contact point or sweep hit belongs to; `index` is the compound child.
ColliderEntry* EntryAt(const btCollisionObject& object, int index);
// The collider entries a collision object holds: itself, or every part of a body.
void EntriesOf(const btCollisionObject& object, std::vector<ColliderEntry*>& out);
// The body a collider is part of or rides with; nullptr for a static one.
Rigidbody* RigidbodyOf(const ColliderEntry& entry);

// Whether a query sees triggers, by its filter and the world's switch.
bool HitsTriggers(const QueryFilter& filter, bool global);
// Whether a query with this filter sees the collider.
bool Passes(const ColliderEntry& entry, const QueryFilter& filter, bool hitTriggers);

}  // namespace aisle
