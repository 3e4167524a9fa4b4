/*
 * Keeps Bullet's objects in step with the collider and rigidbody components. A collider that is
 * solid and has a body on its object or above becomes a part of that body's compound; the rest get
 * a collision object of their own. Changes are made by taking things out and building them again,
 * and the maps in PhysicsState are updated before a rebuild because BodyFor and Find read them.
 * Serials outlive a rebuild where contacts should carry on, and velocities outlive it while the
 * body stays dynamic.
 */
#include "platform/physics/PhysicsBodies.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsState.h"
#include "platform/physics/Rigidbody.h"

namespace aisle {
namespace {

// Used only as a weight for the centre of mass. Half extents multiply to an eighth of a box, hence
// the 8; a capsule is a cylinder of length 2 * halfSegment plus one whole sphere for its two caps.
float Volume(const ColliderEntry& entry) {
    constexpr float kPi = 3.14159265f;
    switch (entry.shape) {
        case Collider::Shape::Box:
            return 8.0f * entry.halfExtents.x * entry.halfExtents.y * entry.halfExtents.z;
        case Collider::Shape::Sphere:
            return 4.0f / 3.0f * kPi * entry.radius * entry.radius * entry.radius;
        case Collider::Shape::Capsule:
            return kPi * entry.radius * entry.radius *
                   (2.0f * entry.halfSegment + 4.0f / 3.0f * entry.radius);
    }
    return 0.0f;
}

}  // namespace

PhysicsBodies::PhysicsBodies(PhysicsState& state) : state(state) {}

void PhysicsBodies::AddCollider(Collider& collider, std::uint64_t serial) {
    if (state.Find(collider) != nullptr) {
        return;
    }
    auto made = std::make_unique<ColliderEntry>();
    ColliderEntry& entry = *made;
    entry.collider = &collider;
    entry.handle = Handle<Collider>(collider);
    // Zero stands for "no serial yet", so a real serial must not be zero. Colliders and bodies
    // draw from the same counter.
    entry.serial = serial != 0 ? serial : state.nextSerial++;
    entry.trigger = collider.IsTrigger();
    entry.character = dynamic_cast<const CharacterController*>(&collider) != nullptr;
    entry.layer = collider.Owner().Layer();
    entry.scale = ScaleOf(entry);
    Measure(entry);
    state.colliders.emplace(&collider, std::move(made));
    state.colliderOrder.emplace(entry.serial, &entry);

    // A character never joins a body, even below one: its capsule is moved by its controller and
    // must not become part of a compound.
    BodyEntry* body = entry.character ? nullptr : BodyFor(collider);
    if (body != nullptr && !entry.trigger) {
        entry.kind = ColliderEntry::Kind::Part;
        entry.body = body;
        // The part has to be listed before the rebuild, which makes the compound from this list
        // alone.
        body->parts.push_back(&entry);
        BuildBody(*body);
        return;
    }
    if (body != nullptr || entry.character) {
        entry.kind = ColliderEntry::Kind::Follower;
        // Remembered so that RemoveBody can find the triggers that hung on the body; a character
        // follows none.
        entry.follows = body != nullptr ? body->rigidbody : nullptr;
    }
    AddStandalone(entry);
}

void PhysicsBodies::RemoveCollider(Collider& collider) {
    ColliderEntry* entry = state.Find(collider);
    if (entry == nullptr) {
        return;
    }
    // Held until the end of the function: Bullet still points at this entry's shape until the
    // compound is rebuilt without it or the object has left the world.
    std::unique_ptr<ColliderEntry> owned = std::move(state.colliders.at(&collider));
    state.colliders.erase(&collider);
    state.colliderOrder.erase(entry->serial);
    if (entry->kind == ColliderEntry::Kind::Part) {
        BodyEntry& body = *entry->body;
        std::erase(body.parts, entry);
        BuildBody(body);
    } else {
        state.world.removeCollisionObject(entry->object.get());
    }
}

void PhysicsBodies::RefreshCollider(Collider& collider) {
    ColliderEntry* entry = state.Find(collider);
    // A collider outside the world needs no refresh, since AddCollider reads its settings when it
    // enters.
    if (entry == nullptr) {
        return;
    }
    // A new shape is the same collider, still touching what it touched; a collider that became
    // or stopped being a trigger meets everything anew.
    const std::uint64_t serial = entry->trigger == collider.IsTrigger() ? entry->serial : 0;
    // A body's part causes two rebuilds here, one without it and one with it. Even a body left
    // without parts in between keeps its velocity, because it stays dynamic.
    RemoveCollider(collider);
    AddCollider(collider, serial);
}

void PhysicsBodies::AddBody(Rigidbody& rigidbody) {
    if (state.Find(rigidbody) != nullptr) {
        return;
    }
    auto made = std::make_unique<BodyEntry>();
    BodyEntry& entry = *made;
    entry.rigidbody = &rigidbody;
    entry.handle = Handle<Rigidbody>(rigidbody);
    entry.serial = state.nextSerial++;
    state.bodies.emplace(&rigidbody, std::move(made));
    state.bodyOrder.emplace(entry.serial, &entry);
    BuildBody(entry);
    // Set after BuildBody, which starts a new body at rest. The pending values include those
    // RemoveBody saved, so a body taken out and put back moves on as before.
    entry.body->setLinearVelocity(ToBullet(rigidbody.pendingVelocity));
    entry.body->setAngularVelocity(ToBullet(rigidbody.pendingAngularVelocity));

    // Colliders already in the world that this body is now nearest to join it.
    std::vector<Collider*> joining;
    for (Collider* collider : rigidbody.Owner().GetComponentsInChildren<Collider>(true)) {
        const ColliderEntry* existing = state.Find(*collider);
        // BodyFor stops at the nearest body, so colliders under a nested body stay with that one,
        // while those that belonged to a body higher up change over to this one.
        if (existing != nullptr && !existing->character && BodyFor(*collider) == &entry) {
            joining.push_back(collider);
        }
    }
    for (Collider* collider : joining) {
        // The serial must be read before the removal, which destroys the entry that holds it.
        const std::uint64_t serial = state.Find(*collider)->serial;
        RemoveCollider(*collider);
        AddCollider(*collider, serial);
    }
}

void PhysicsBodies::RemoveBody(Rigidbody& rigidbody) {
    BodyEntry* entry = state.Find(rigidbody);
    if (entry == nullptr) {
        return;
    }
    rigidbody.pendingVelocity = FromBullet(entry->body->getLinearVelocity());
    rigidbody.pendingAngularVelocity = FromBullet(entry->body->getAngularVelocity());
    if (entry->inWorld) {
        state.world.removeRigidBody(entry->body.get());
        entry->inWorld = false;
    }
    // Keeps the entry alive after it has left the maps: the loop below still compares against its
    // address, and its serial is still needed.
    std::unique_ptr<BodyEntry> owned = std::move(state.bodies.at(&rigidbody));
    // From here on BodyFor no longer finds this body, so the colliders added again below can't
    // return to it.
    state.bodies.erase(&rigidbody);
    state.bodyOrder.erase(entry->serial);
    rigidbody.Attach(nullptr);

    // Its colliders fall to the next body up, or stand still on their own.
    std::vector<std::pair<Collider*, std::uint64_t>> leaving;
    for (auto& [serial, collider] : state.colliderOrder) {
        if (collider->body == entry || collider->follows == &rigidbody) {
            leaving.emplace_back(collider->collider, serial);
        }
    }
    for (auto& [collider, serial] : leaving) {
        ColliderEntry* gone = state.Find(*collider);
        // Parts have no object of their own; they left the world with the body's compound.
        // RemoveCollider is avoided here because it would rebuild the body that is going away.
        if (gone->object) {
            state.world.removeCollisionObject(gone->object.get());
        }
        state.colliderOrder.erase(serial);
        state.colliders.erase(collider);
    }
    for (auto& [collider, serial] : leaving) {
        // A second pass, after all the old entries are gone: AddCollider does nothing for a
        // collider it still finds.
        AddCollider(*collider, serial);
    }
}

void PhysicsBodies::RefreshBody(Rigidbody& rigidbody) {
    if (BodyEntry* entry = state.Find(rigidbody)) {
        BuildBody(*entry);
    }
}

// Walks up from the collider's own object and skips rigidbodies that are not in the world. Null
// means the collider stands alone.
BodyEntry* PhysicsBodies::BodyFor(const Collider& collider) const {
    for (const GameObject* object = &collider.Owner(); object != nullptr;
         object = object->Parent()) {
        for (Rigidbody* rigidbody : object->GetComponents<Rigidbody>()) {
            if (BodyEntry* entry = state.Find(*rigidbody)) {
                return entry;
            }
        }
    }
    return nullptr;
}

// A character's capsule stays upright.
void PhysicsBodies::PoseFromObject(const ColliderEntry& entry, Vector3& position,
                                   Quaternion& rotation) {
    const GameObject& owner = entry.collider->Owner();
    if (entry.character) {
        position = owner.Position() + entry.collider->Center();
        rotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
        return;
    }
    rotation = owner.Rotation();
    // The centre takes the signed scale, while ScaleOf gives sizes its absolute value: at scale -2
    // in x, a centre at x = 1 lands at -2 and the shape is still twice as wide.
    position = owner.Position() + rotation * (entry.collider->Center() * owner.LossyScale());
}

Vector3 PhysicsBodies::ScaleOf(const ColliderEntry& entry) {
    // A character ignores its object's scale, here as in its pose, so its height and radius are
    // world sizes.
    return entry.character ? Vector3(1.0f) : glm::abs(entry.collider->Owner().LossyScale());
}

void PhysicsBodies::Measure(ColliderEntry& entry) {
    const Collider& c = *entry.collider;
    const Vector3 s = entry.scale;
    constexpr float kSmallest = 1e-4f;
    entry.shape = c.GetShape();
    switch (entry.shape) {
        case Collider::Shape::Box:
            // Flat or zero sizes are raised to a tiny thickness so that no shape is degenerate.
            entry.halfExtents = glm::max(0.5f * glm::abs(c.Size()) * s, Vector3(kSmallest));
            entry.bulletShape = std::make_unique<btBoxShape>(ToBullet(entry.halfExtents));
            // No margin: Bullet's default rounds box edges, and the exact queries, the
            // character's sweeps and contacts should all see the same box.
            entry.bulletShape->setMargin(0.0f);
            break;
        case Collider::Shape::Sphere:
            // A sphere can't be stretched, so the largest axis decides.
            entry.radius = std::max(c.Radius() * std::max({s.x, s.y, s.z}), kSmallest);
            entry.bulletShape = std::make_unique<btSphereShape>(entry.radius);
            break;
        case Collider::Shape::Capsule:
            entry.radius = std::max(c.Radius() * std::max(s.x, s.z), kSmallest);
            // Height counts the caps, Bullet's capsule height does not: height 1.8 with radius 0.3
            // gives a half segment of 0.6 and 1.2 for Bullet. A height below twice the radius ends
            // as a sphere.
            entry.halfSegment = std::max(0.0f, 0.5f * c.Height() * s.y - entry.radius);
            entry.bulletShape =
                std::make_unique<btCapsuleShape>(entry.radius, 2.0f * entry.halfSegment);
            break;
    }
}

void PhysicsBodies::AddStandalone(ColliderEntry& entry) {
    entry.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *entry.object;
    object.setCollisionShape(entry.bulletShape.get());
    // Followers are kinematic because they are moved from outside the simulation, while a static
    // object is expected to stay put.
    int flags = entry.kind == ColliderEntry::Kind::Static ? btCollisionObject::CF_STATIC_OBJECT
                                                          : btCollisionObject::CF_KINEMATIC_OBJECT;
    if (entry.trigger) {
        // Overlaps are still found, but nothing is pushed.
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    object.setCollisionFlags(flags);
    PoseFromObject(entry, entry.syncedPosition, entry.syncedRotation);
    object.setWorldTransform(MakeTransform(entry.syncedPosition, entry.syncedRotation));
    object.setInterpolationWorldTransform(object.getWorldTransform());
    object.setUserPointer(&entry);
    // The user pointer is untyped; this tag tells a ColliderEntry from the BodyEntry that
    // BuildBody stores.
    object.setUserIndex(kColliderTag);
    object.forceActivationState(entry.kind == ColliderEntry::Kind::Static ? ISLAND_SLEEPING
                                                                          : DISABLE_DEACTIVATION);
    state.world.addCollisionObject(&object, Group(entry.layer), state.MaskOf(entry.layer));
}

void PhysicsBodies::BuildBody(BodyEntry& entry) {
    btVector3 velocity(0, 0, 0);
    btVector3 angularVelocity(0, 0, 0);
    // Read before anything changes. Velocity is carried over only from dynamic to dynamic; a body
    // that was kinematic until now starts at rest.
    const bool wasDynamic = entry.body && !entry.body->isKinematicObject();
    if (entry.body) {
        velocity = entry.body->getLinearVelocity();
        angularVelocity = entry.body->getAngularVelocity();
    }
    // The body leaves the world before its shape, mass and flags change, since Bullet sorts bodies
    // into its lists and the broadphase when they are added.
    if (entry.inWorld) {
        state.world.removeRigidBody(entry.body.get());
        entry.inWorld = false;
    }
    Rigidbody& rigidbody = *entry.rigidbody;
    GameObject& owner = rigidbody.Owner();
    const Vector3 position = owner.Position();
    const Quaternion rotation = owner.Rotation();
    const Quaternion toLocal = glm::inverse(rotation);

    // Each part's pose in the object's frame; the centre of mass is their volumes' middle.
    std::vector<std::pair<Vector3, Quaternion>> poses;
    Vector3 weighted{0.0f};
    float totalVolume = 0.0f;
    for (ColliderEntry* part : entry.parts) {
        Vector3 p;
        Quaternion r;
        PoseFromObject(*part, p, r);
        poses.emplace_back(toLocal * (p - position), toLocal * r);
        const float volume = Volume(*part);
        weighted += poses.back().first * volume;
        totalVolume += volume;
    }
    // Volumes 1 at x = 0 and 3 at x = 4 put the centre at x = 3. Without parts it is the object's
    // origin.
    entry.centerOfMass = totalVolume > 0.0f ? weighted / totalVolume : Vector3(0.0f);

    auto compound = std::make_unique<btCompoundShape>();
    for (std::size_t i = 0; i < entry.parts.size(); ++i) {
        ColliderEntry& part = *entry.parts[i];
        // Bullet takes a body's origin as its centre of mass, so the parts are shifted back by it:
        // in the example above to -3 and +1.
        part.local = MakeTransform(poses[i].first - entry.centerOfMass, poses[i].second);
        compound->addChildShape(part.local, part.bulletShape.get());
    }
    btCollisionShape* shape =
        entry.parts.empty() ? static_cast<btCollisionShape*>(&entry.empty) : compound.get();

    // Zero mass means immovable to Bullet, so a dynamic body keeps at least a tiny one.
    const float mass = rigidbody.IsKinematic() ? 0.0f : std::max(rigidbody.Mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (mass > 0.0f) {
        if (entry.parts.empty()) {
            // The inertia of a solid cube with sides of 1 m, so that a body without colliders can
            // still turn.
            inertia = btVector3(1, 1, 1) * (mass / 6.0f);
        } else {
            compound->calculateLocalInertia(mass, inertia);
        }
    }
    if (!entry.body) {
        entry.body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape, inertia));
    } else {
        entry.body->setCollisionShape(shape);
        entry.body->setMassProps(mass, inertia);
    }
    // The old compound is freed here, which is only allowed now that the body points to the new
    // shape.
    entry.compound = std::move(compound);
    btRigidBody& body = *entry.body;
    entry.kinematic = rigidbody.IsKinematic();
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (entry.kinematic) {
        // Bullet marks a massless body static; a kinematic one must stay on the moving list.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    // The way back from the centre of mass to the object's position; whoever reads the body's
    // transform has to undo this offset.
    const btTransform transform = MakeTransform(position + rotation * entry.centerOfMass, rotation);
    body.setWorldTransform(transform);
    // Bullet derives a kinematic body's velocity from the difference between these two transforms,
    // so a stale one would turn a rebuild into a sudden speed.
    body.setInterpolationWorldTransform(transform);
    body.setUserPointer(&entry);
    body.setUserIndex(kBodyTag);
    body.forceActivationState(entry.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.setDeactivationTime(0.0f);
    entry.layer = owner.Layer();
    // All parts collide under the layer of the body's object, not under those of their own
    // objects.
    state.world.addRigidBody(&body, Group(entry.layer), state.MaskOf(entry.layer));
    entry.inWorld = true;
    if (!entry.kinematic && wasDynamic) {
        body.setLinearVelocity(velocity);
        body.setAngularVelocity(angularVelocity);
    } else {
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    }
    entry.writtenPosition = position;
    entry.writtenRotation = rotation;
    rigidbody.Attach(&body);
    // Comes after addRigidBody, which writes the world's gravity into a dynamic body and would
    // override a gravity set earlier.
    rigidbody.ApplySettings();
}

}  // namespace aisle
