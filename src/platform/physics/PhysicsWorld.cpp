/*
 * Runs a scene's physics: registration goes to PhysicsBodies, queries and sweeps go to objects
 * made for one call, and game objects and Bullet's objects are kept in the same place. A move is
 * only noted when it happens, as a serial in one of two queues, and SyncTransforms later carries
 * it over to Bullet. A fixed step syncs, simulates, writes the awake dynamic bodies back to their
 * objects and then dispatches contacts. All of this shares one PhysicsState, whose maps ordered by
 * serial make every run go through its entries alike.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactDispatcher.h"
#include "platform/physics/PhysicsBodies.h"
#include "platform/physics/PhysicsQueries.h"
#include "platform/physics/PhysicsState.h"
#include "platform/physics/PhysicsSweeps.h"
#include "platform/physics/Rigidbody.h"

namespace aisle {

std::shared_ptr<PhysicsWorld> PhysicsWorld::MakeDefault(Scene& scene) {
    return std::make_shared<PhysicsWorld>(scene);
}

// PhysicsBodies is built from *state, so the state has to be the earlier of the two members in the
// class.
PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene(scene),
      state(std::make_unique<PhysicsState>()),
      bodies(std::make_unique<PhysicsBodies>(*state)),
      contacts(std::make_unique<ContactDispatcher>()) {
    state->world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave first; whatever is left goes before the world does.
    for (auto& [serial, entry] : state->colliderOrder) {
        // A part has no object of its own; its shape belongs to a body's compound. The entries own
        // their Bullet objects and are destroyed before the world, which would otherwise still
        // point at freed objects.
        if (entry->object) {
            state->world.removeCollisionObject(entry->object.get());
        }
    }
    for (auto& [serial, entry] : state->bodyOrder) {
        if (entry->inWorld) {
            state->world.removeRigidBody(entry->body.get());
        }
        entry->rigidbody->Attach(nullptr);
    }
}

Vector3 PhysicsWorld::Gravity() const {
    return FromBullet(state->world.getGravity());
}

void PhysicsWorld::SetGravity(const Vector3& value) {
    state->world.setGravity(ToBullet(value));
    // Bullet only tells the bodies that are awake; the others learn it here.
    for (auto& [serial, entry] : state->bodyOrder) {
        entry->rigidbody->ApplySettings();
    }
}

// --- layers ---

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    // Checked ahead of the shifts below, which are undefined for a negative count or for 32 and
    // more.
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        Log::Error("Layer collision between {} and {}: layers are 0 to 31", a, b);
        return;
    }
    auto& masks = state->layerMasks;
    const std::uint32_t bitA = 1u << a;
    const std::uint32_t bitB = 1u << b;
    // Both masks change because the pair filter wants each side to accept the other. Parting
    // layers 3 and 5 clears bit 5 in masks[3] and bit 3 in masks[5]; with a equal to b, both lines
    // touch the same bit.
    if (collide) {
        masks[a] |= bitB;
        masks[b] |= bitA;
    } else {
        masks[a] &= ~bitB;
        masks[b] &= ~bitA;
    }
    // Existing pairs keep their old filter in Bullet's broadphase: put everything in again.
    for (auto& [serial, entry] : state->colliderOrder) {
        if (entry->object) {
            state->world.removeCollisionObject(entry->object.get());
            state->world.addCollisionObject(entry->object.get(), Group(entry->layer),
                                            state->MaskOf(entry->layer));
        }
    }
    // The loop above passes over parts, which have no object; they are reached through their
    // bodies here.
    for (auto& [serial, entry] : state->bodyOrder) {
        bodies->BuildBody(*entry);
    }
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        // An unknown layer counts as meeting nothing, and unlike the setter this logs no error.
        return false;
    }
    return (state->layerMasks[a] & (1u << b)) != 0;
}

std::uint32_t PhysicsWorld::CollisionMask(int layer) const {
    return layer >= 0 && layer < kLayerCount ? state->layerMasks[layer] : 0u;
}

std::vector<StaticColliderShape> PhysicsWorld::StaticColliders(std::uint32_t layerMask) const {
    std::vector<StaticColliderShape> shapes;
    for (const auto& [serial, entry] : state->colliderOrder) {
        // Uses the layer recorded in the entry, not the owner's current one, so a changed layer
        // shows only once the collider has been synced and remade.
        if (entry->kind != ColliderEntry::Kind::Static || entry->trigger || entry->character ||
            (layerMask & (1u << entry->layer)) == 0) {
            continue;
        }
        // The pose is the one Bullet holds, so a move still waiting in the queue is not in it yet.
        const btTransform transform = WorldTransform(*entry);
        shapes.push_back(StaticColliderShape{
            .collider = entry->handle,
            .shape = entry->shape,
            .layer = entry->layer,
            .position = FromBullet(transform.getOrigin()),
            .rotation = FromBullet(transform.getRotation()),
            .halfExtents = entry->halfExtents,
            .radius = entry->radius,
            .halfSegment = entry->halfSegment,
        });
    }
    return shapes;
}

std::size_t PhysicsWorld::ColliderCount() const {
    return state->colliders.size();
}

std::size_t PhysicsWorld::BodyCount() const {
    return state->bodies.size();
}

// --- queries, sweeps ---

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           std::uint32_t layerMask, RaycastHit& hit) const {
    // The direction is normalised so that maxDistance is in world units whatever its length: (0,
    // 0, 5) casts along (0, 0, 1). A zero direction hits nothing.
    const float length = glm::length(direction);
    if (!(length > 0.0f)) {
        return false;
    }
    return Raycast(Ray{origin, direction / length}, maxDistance,
                   QueryFilter{.layerMask = layerMask}, hit);
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter,
                           RaycastHit& hit) const {
    // Made anew for each call, so the present value of queriesHitTriggers applies.
    return PhysicsQueries(*state, queriesHitTriggers).Raycast(ray, maxDistance, filter, hit);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& rotation,
                                                std::uint32_t layerMask) const {
    return OverlapBox(center, halfExtents, rotation, QueryFilter{.layerMask = layerMask});
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& rotation,
                                                const QueryFilter& filter) const {
    return PhysicsQueries(*state, queriesHitTriggers)
        .OverlapBox(center, halfExtents, rotation, filter);
}

// Tests each solid collider as an oriented box built from its Size(), whatever its shape, and
// stops at the first overlap. Without solid colliders the answer is false.
bool PhysicsWorld::SolidPartsMeetAnything(const GameObject& object, const Vector3& offset) const {
    // Ignoring the object also ignores its descendants, so its own parts, still at their old
    // place, do not count as obstacles.
    const QueryFilter solids{.triggers = TriggerQuery::Ignore, .ignore = &object};
    for (const Collider* part : object.GetComponentsInChildren<Collider>()) {
        if (part->IsTrigger()) {
            continue;
        }
        const GameObject& owner = part->Owner();
        // The offset is added after the transform, so it is in world space and not turned or
        // scaled with the object.
        const Vector3 center = owner.TransformPoint(part->Center()) + offset;
        // A size of 2 under a scale of 1.5 gives a half extent of 1.5.
        const Vector3 half = part->Size() * owner.LossyScale() * 0.5f;
        if (!OverlapBox(center, half, owner.Rotation(), solids).empty()) {
            return true;
        }
    }
    return false;
}

bool PhysicsWorld::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                               const Vector3& direction, float maxDistance,
                               const QueryFilter& filter, RaycastHit& hit) const {
    // The sweep does not sync first: an object moved since the last sync is still met at its old
    // place.
    return PhysicsSweeps(*state, queriesHitTriggers)
        .CapsuleCast(point1, point2, radius, direction, maxDistance, filter, hit);
}

Vector3 PhysicsWorld::ComputePenetration(const Vector3& point1, const Vector3& point2, float radius,
                                         const QueryFilter& filter) const {
    return PhysicsSweeps(*state, queriesHitTriggers)
        .ComputePenetration(point1, point2, radius, filter);
}

// --- registration ---

void PhysicsWorld::AddCollider(Collider& collider) {
    bodies->AddCollider(collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    bodies->RemoveCollider(collider);
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
    bodies->RefreshCollider(collider);
}

bool PhysicsWorld::Contains(const Collider& collider) const {
    return state->Find(collider) != nullptr;
}

Rigidbody* PhysicsWorld::AttachedRigidbody(const Collider& collider) const {
    const ColliderEntry* entry = state->Find(collider);
    // Null can mean two things: the collider is not in this world, or it has no body.
    return entry != nullptr ? RigidbodyOf(*entry) : nullptr;
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    bodies->AddBody(rigidbody);
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    bodies->RemoveBody(rigidbody);
}

void PhysicsWorld::RefreshBody(Rigidbody& rigidbody) {
    bodies->RefreshBody(rigidbody);
}

// --- syncing ---

void PhysicsWorld::ColliderMoved(const Collider& collider) {
    ColliderEntry* entry = state->Find(collider);
    // A body's solid parts move with the body; their offsets are taken when it is built.
    if (entry == nullptr || entry->queued || entry->kind == ColliderEntry::Kind::Part) {
        return;
    }
    // However often the object moves before the next sync, the flag keeps its serial on the list
    // just once.
    entry->queued = true;
    // A serial, not a pointer, because the entry may be gone by the time of the sync; looking it
    // up then finds nothing.
    state->movedColliders.push_back(entry->serial);
}

void PhysicsWorld::BodyMoved(const Rigidbody& rigidbody) {
    BodyEntry* entry = state->Find(rigidbody);
    if (entry == nullptr || entry->queued) {
        return;
    }
    entry->queued = true;
    state->movedBodies.push_back(entry->serial);
}

// Syncs the pose at once instead of waiting for the queue. A serial already queued stays there,
// and the later sync finds the pose unchanged. Changes of layer or scale are not handled here,
// only in SyncTransforms.
void PhysicsWorld::SyncCollider(const Collider& collider) {
    ColliderEntry* entry = state->Find(collider);
    if (entry != nullptr && entry->object) {
        Sync(*entry);
    }
}

void PhysicsWorld::Sync(ColliderEntry& entry) {
    Vector3 position;
    Quaternion rotation;
    PhysicsBodies::PoseFromObject(entry, position, rotation);
    // Compared exactly, so even the smallest move is carried over, while an object put back where
    // it was costs no box update.
    if (position == entry.syncedPosition && rotation == entry.syncedRotation) {
        return;
    }
    entry.syncedPosition = position;
    entry.syncedRotation = rotation;
    entry.object->setWorldTransform(MakeTransform(position, rotation));
    // Bullet no longer works out every box each step, so whatever moves has its box updated here.
    state->world.updateSingleAabb(entry.object.get());
}

void PhysicsWorld::Sync(BodyEntry& entry) {
    GameObject& owner = entry.rigidbody->Owner();
    const Vector3 position = owner.Position();
    const Quaternion rotation = owner.Rotation();
    // FixedStep records each pose it writes, so a body queued only by the simulation's own write
    // stops here instead of being set and woken again.
    if (position == entry.writtenPosition && rotation == entry.writtenRotation) {
        return;
    }
    // A kinematic body follows its object; a dynamic one whose object a script moved jumps
    // there, keeping its velocity.
    btRigidBody& body = *entry.body;
    // Bullet places a body by its centre of mass. An unrotated object at (0, 1, 0) with its centre
    // at (0, 0.5, 0) puts the body at (0, 1.5, 0); FixedStep takes the same offset off again.
    const btTransform transform = MakeTransform(position + rotation * entry.centerOfMass, rotation);
    body.setWorldTransform(transform);
    if (!entry.kinematic) {
        // Bullet keeps this pose apart from the world transform, so it has to jump as well.
        body.setInterpolationWorldTransform(transform);
        // A sleeping body is not simulated, so one moved into the air would otherwise hang there.
        body.activate(true);
    }
    state->world.updateSingleAabb(&body);
    entry.writtenPosition = position;
    entry.writtenRotation = rotation;
}

void PhysicsWorld::SyncTransforms() {
    if (state->movedColliders.empty() && state->movedBodies.empty()) {
        return;
    }
    // In the order they entered the world, as every run does alike.
    std::vector<std::uint64_t> movedColliders = std::move(state->movedColliders);
    std::vector<std::uint64_t> movedBodies = std::move(state->movedBodies);
    // A moved-from vector has no guaranteed content, so both are emptied explicitly. Whatever is
    // queued during this pass lands in them and waits for the next sync.
    state->movedColliders.clear();
    state->movedBodies.clear();
    std::sort(movedColliders.begin(), movedColliders.end());
    std::sort(movedBodies.begin(), movedBodies.end());

    // Refreshing is put off until both queues are worked through, so the other moved entries
    // already have their new poses by then.
    std::vector<Collider*> remade;
    for (std::uint64_t serial : movedColliders) {
        auto it = state->colliderOrder.find(serial);
        if (it == state->colliderOrder.end()) {
            continue;  // left the world since it moved
        }
        ColliderEntry& entry = *it->second;
        // Cleared before any of the exits below; with the flag left set, ColliderMoved would
        // ignore this collider from then on.
        entry.queued = false;
        // A collider can have become part of a body after it was queued, and then has no object
        // for Sync to move.
        if (entry.kind == ColliderEntry::Kind::Part) {
            continue;
        }
        // The layer went to Bullet as group and mask when the object was added, and the scale is
        // built into the shape, so a new pose alone would carry over neither.
        if (entry.layer != entry.collider->Owner().Layer() ||
            entry.scale != PhysicsBodies::ScaleOf(entry)) {
            remade.push_back(entry.collider);
            continue;
        }
        Sync(entry);
    }
    std::vector<Rigidbody*> rebuilt;
    for (std::uint64_t serial : movedBodies) {
        auto it = state->bodyOrder.find(serial);
        if (it == state->bodyOrder.end()) {
            continue;
        }
        BodyEntry& entry = *it->second;
        entry.queued = false;
        // Sync carries over only the pose, so a changed layer needs the body refreshed.
        if (entry.layer != entry.rigidbody->Owner().Layer()) {
            rebuilt.push_back(entry.rigidbody);
            continue;
        }
        Sync(entry);
    }
    for (Collider* collider : remade) {
        bodies->RefreshCollider(*collider);
    }
    for (Rigidbody* rigidbody : rebuilt) {
        bodies->RefreshBody(*rigidbody);
    }
}

// --- stepping ---

void PhysicsWorld::FixedStep(float seconds) {
    // The step has to start from where scripts have put things since the last sync.
    SyncTransforms();
    // No substeps of Bullet's own: the scene's clock already hands out fixed steps.
    state->world.stepSimulation(seconds, 0, seconds);
    for (auto& [serial, entry] : state->bodyOrder) {
        btRigidBody& body = *entry->body;
        // Kinematic bodies take their pose from their objects, not the other way round, and
        // sleeping ones have not moved.
        if (entry->kinematic || !body.isActive()) {
            continue;
        }
        const btTransform& transform = body.getWorldTransform();
        // Normalised so that rounding errors do not build up in the object's rotation over many
        // steps.
        const Quaternion rotation = glm::normalize(FromBullet(transform.getRotation()));
        GameObject& owner = entry->rigidbody->Owner();
        owner.SetPose(FromBullet(transform.getOrigin()) - rotation * entry->centerOfMass, rotation);
        // Read back from the owner rather than reused, because Sync compares exactly and the owner
        // may return values that differ in the last digits from those it was given.
        entry->writtenPosition = owner.Position();
        entry->writtenRotation = owner.Rotation();
    }
    // Comes after the poses are written back, so the objects already stand where the step left
    // them.
    contacts->Dispatch(*state, scene);
}

// Carries over what moved after the last fixed step, so that sweeps made before the next one meet
// it in its new place.
void PhysicsWorld::LateFrame() {
    SyncTransforms();
}

}  // namespace aisle
