#include "platform/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeQueries.h"

namespace aisle {
namespace {

// Pairs closer than this begin touching; once touching they stay so while Bullet keeps any contact
// point between them, so a resting box does not report a new contact every time it jitters.
constexpr float kContactSlop = 0.005f;
// Rays longer than this are cut: the broadphase wants a finite segment.
constexpr float kLongestRay = 1.0e5f;
constexpr int kColliderTag = 1;
constexpr int kBodyTag = 2;

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}

Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Both libraries rotate vectors as q v q*; only the storage order differs.
btQuaternion ToBullet(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}

Quaternion FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

btTransform MakeTransform(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

bool IsDescendantOrSelf(const GameObject& object, const GameObject* root) {
    return root != nullptr && (&object == root || object.IsDescendantOf(*root));
}

int Group(int layer) {
    return static_cast<int>(1u << layer);
}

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
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    std::vector<ColliderEntry*> parts;
    Vector3 centerOfMass{0.0f};  // in the object's frame, scaled
    bool inWorld = false;
    Vector3 writtenPosition{0.0f};
    Quaternion writtenRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// What a collision object stands for, for pair filtering.
struct Traits {
    bool trigger = false;
    bool moving = false;  // a body, a body's trigger, or a character
    bool dynamic = false;
    const void* body = nullptr;
};

Traits TraitsOf(const btCollisionObject& object) {
    Traits traits;
    if (object.getUserIndex() == kColliderTag) {
        const auto& entry = *static_cast<const ColliderEntry*>(object.getUserPointer());
        traits.trigger = entry.trigger;
        traits.moving = entry.kind != ColliderEntry::Kind::Static;
        traits.body = entry.follows;
    } else if (object.getUserIndex() == kBodyTag) {
        const auto& entry = *static_cast<const BodyEntry*>(object.getUserPointer());
        traits.moving = true;
        traits.dynamic = !entry.kinematic;
        traits.body = entry.rigidbody;
    }
    return traits;
}

// Keeps out of the narrow phase every pair that can neither push nor report anything: static
// against static, a body against its own triggers, kinematic against static.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0,
                                 btBroadphaseProxy* proxy1) const override {
        if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
            (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) {
            return false;
        }
        const Traits a = TraitsOf(*static_cast<btCollisionObject*>(proxy0->m_clientObject));
        const Traits b = TraitsOf(*static_cast<btCollisionObject*>(proxy1->m_clientObject));
        if (a.body != nullptr && a.body == b.body) {
            return false;
        }
        return a.dynamic || b.dynamic || ((a.trigger || b.trigger) && (a.moving || b.moving));
    }
};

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

// The collider a contact point or sweep hit belongs to; `index` is the compound child.
ColliderEntry* EntryAt(const btCollisionObject& object, int index) {
    if (object.getUserIndex() == kColliderTag) {
        return static_cast<ColliderEntry*>(object.getUserPointer());
    }
    if (object.getUserIndex() == kBodyTag) {
        const auto& body = *static_cast<const BodyEntry*>(object.getUserPointer());
        if (index >= 0 && static_cast<std::size_t>(index) < body.parts.size()) {
            return body.parts[static_cast<std::size_t>(index)];
        }
        if (body.parts.size() == 1) {
            return body.parts.front();
        }
    }
    return nullptr;
}

}  // namespace

struct PhysicsWorld::Impl {
    // Declared in the order Bullet needs them built; they go in reverse.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter filter;

    std::unordered_map<const Collider*, std::unique_ptr<ColliderEntry>> colliders;
    std::unordered_map<const Rigidbody*, std::unique_ptr<BodyEntry>> bodies;
    // The same, in the order they entered, so that every run syncs and reports alike.
    std::map<std::uint64_t, ColliderEntry*> colliderOrder;
    std::map<std::uint64_t, BodyEntry*> bodyOrder;
    std::set<std::pair<std::uint64_t, std::uint64_t>> touching;
    std::uint64_t nextSerial = 1;

    PhysicsWorld& physics;

    explicit Impl(PhysicsWorld& physics) : physics(physics) {
        broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&filter);
    }

    ColliderEntry* Find(const Collider& collider) const {
        auto it = colliders.find(&collider);
        return it == colliders.end() ? nullptr : it->second.get();
    }

    BodyEntry* Find(const Rigidbody& rigidbody) const {
        auto it = bodies.find(&rigidbody);
        return it == bodies.end() ? nullptr : it->second.get();
    }

    // The nearest body in the world on the collider's object or above it.
    BodyEntry* BodyFor(const Collider& collider) const {
        for (const GameObject* object = &collider.Owner(); object != nullptr;
             object = object->Parent()) {
            for (Rigidbody* rigidbody : object->GetComponents<Rigidbody>()) {
                if (BodyEntry* entry = Find(*rigidbody)) {
                    return entry;
                }
            }
        }
        return nullptr;
    }

    // The collider's pose as its object stands now. A character's capsule stays upright.
    static void PoseFromObject(const ColliderEntry& entry, Vector3& position,
                               Quaternion& rotation) {
        const GameObject& owner = entry.collider->Owner();
        if (entry.character) {
            position = owner.Position() + entry.collider->Center();
            rotation = Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
            return;
        }
        rotation = owner.Rotation();
        position = owner.Position() + rotation * (entry.collider->Center() * owner.LossyScale());
    }

    static Vector3 ScaleOf(const ColliderEntry& entry) {
        return entry.character ? Vector3(1.0f) : glm::abs(entry.collider->Owner().LossyScale());
    }

    static void Measure(ColliderEntry& entry) {
        const Collider& c = *entry.collider;
        const Vector3 s = entry.scale;
        constexpr float kSmallest = 1e-4f;
        entry.shape = c.GetShape();
        switch (entry.shape) {
            case Collider::Shape::Box:
                entry.halfExtents = glm::max(0.5f * glm::abs(c.Size()) * s, Vector3(kSmallest));
                entry.bulletShape = std::make_unique<btBoxShape>(ToBullet(entry.halfExtents));
                // No margin: Bullet's default rounds box edges, and the exact queries, the
                // character's sweeps and contacts should all see the same box.
                entry.bulletShape->setMargin(0.0f);
                break;
            case Collider::Shape::Sphere:
                entry.radius = std::max(c.Radius() * std::max({s.x, s.y, s.z}), kSmallest);
                entry.bulletShape = std::make_unique<btSphereShape>(entry.radius);
                break;
            case Collider::Shape::Capsule:
                entry.radius = std::max(c.Radius() * std::max(s.x, s.z), kSmallest);
                entry.halfSegment = std::max(0.0f, 0.5f * c.Height() * s.y - entry.radius);
                entry.bulletShape =
                    std::make_unique<btCapsuleShape>(entry.radius, 2.0f * entry.halfSegment);
                break;
        }
    }

    static btTransform WorldTransform(const ColliderEntry& entry) {
        if (entry.kind == ColliderEntry::Kind::Part) {
            return entry.body->body->getWorldTransform() * entry.local;
        }
        return entry.object->getWorldTransform();
    }

    void AddStandalone(ColliderEntry& entry, const std::array<std::uint32_t, kLayerCount>& masks) {
        entry.object = std::make_unique<btCollisionObject>();
        btCollisionObject& object = *entry.object;
        object.setCollisionShape(entry.bulletShape.get());
        int flags = entry.kind == ColliderEntry::Kind::Static
                        ? btCollisionObject::CF_STATIC_OBJECT
                        : btCollisionObject::CF_KINEMATIC_OBJECT;
        if (entry.trigger) {
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        }
        object.setCollisionFlags(flags);
        PoseFromObject(entry, entry.syncedPosition, entry.syncedRotation);
        object.setWorldTransform(MakeTransform(entry.syncedPosition, entry.syncedRotation));
        object.setInterpolationWorldTransform(object.getWorldTransform());
        object.setUserPointer(&entry);
        object.setUserIndex(kColliderTag);
        object.forceActivationState(
            entry.kind == ColliderEntry::Kind::Static ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
        world.addCollisionObject(&object, Group(entry.layer), static_cast<int>(masks[entry.layer]));
    }

    // (Re)builds a body's compound from its parts and puts it in the world where its object is.
    void BuildBody(BodyEntry& entry, const std::array<std::uint32_t, kLayerCount>& masks) {
        btVector3 velocity(0, 0, 0);
        btVector3 angularVelocity(0, 0, 0);
        const bool wasDynamic = entry.body && !entry.body->isKinematicObject();
        if (entry.body) {
            velocity = entry.body->getLinearVelocity();
            angularVelocity = entry.body->getAngularVelocity();
        }
        if (entry.inWorld) {
            world.removeRigidBody(entry.body.get());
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
        entry.centerOfMass = totalVolume > 0.0f ? weighted / totalVolume : Vector3(0.0f);

        auto compound = std::make_unique<btCompoundShape>();
        for (std::size_t i = 0; i < entry.parts.size(); ++i) {
            ColliderEntry& part = *entry.parts[i];
            part.local = MakeTransform(poses[i].first - entry.centerOfMass, poses[i].second);
            compound->addChildShape(part.local, part.bulletShape.get());
        }
        btCollisionShape* shape =
            entry.parts.empty() ? static_cast<btCollisionShape*>(&entry.empty) : compound.get();

        const float mass = rigidbody.IsKinematic() ? 0.0f : std::max(rigidbody.Mass(), 1e-4f);
        btVector3 inertia(0, 0, 0);
        if (mass > 0.0f) {
            if (entry.parts.empty()) {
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
        const btTransform transform =
            MakeTransform(position + rotation * entry.centerOfMass, rotation);
        body.setWorldTransform(transform);
        body.setInterpolationWorldTransform(transform);
        body.setUserPointer(&entry);
        body.setUserIndex(kBodyTag);
        body.forceActivationState(entry.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        body.setDeactivationTime(0.0f);
        entry.layer = owner.Layer();
        world.addRigidBody(&body, Group(entry.layer), static_cast<int>(masks[entry.layer]));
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
        physics.Attached(rigidbody, &body);
    }

    // The collider entries a collision object holds: itself, or every part of a body.
    void EntriesOf(const btCollisionObject& object, std::vector<ColliderEntry*>& out) const {
        out.clear();
        if (object.getUserIndex() == kColliderTag) {
            out.push_back(static_cast<ColliderEntry*>(object.getUserPointer()));
        } else if (object.getUserIndex() == kBodyTag) {
            const auto& body = *static_cast<const BodyEntry*>(object.getUserPointer());
            out = body.parts;
        }
    }
};

namespace {

bool HitsTriggers(const QueryFilter& filter, bool global) {
    switch (filter.triggers) {
        case TriggerQuery::Ignore:
            return false;
        case TriggerQuery::Collide:
            return true;
        case TriggerQuery::UseGlobal:
            break;
    }
    return global;
}

bool Passes(const ColliderEntry& entry, const QueryFilter& filter, bool hitTriggers) {
    const GameObject& owner = entry.collider->Owner();
    if ((filter.layerMask & (1u << owner.Layer())) == 0) {
        return false;
    }
    if (entry.trigger && !hitTriggers) {
        return false;
    }
    return !IsDescendantOrSelf(owner, filter.ignore);
}

// Every collision object whose broadphase box a ray or a box touches.
struct Candidates : btBroadphaseRayCallback {
    std::vector<const btCollisionObject*> objects;

    bool process(const btBroadphaseProxy* proxy) override {
        objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        return true;
    }
};

OrientedBox BoxOf(const ColliderEntry& entry, const btTransform& t) {
    return {FromBullet(t.getOrigin()), FromBullet(t.getRotation()), entry.halfExtents};
}

CapsuleVolume CapsuleOf(const ColliderEntry& entry, const btTransform& t) {
    const Vector3 center = FromBullet(t.getOrigin());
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

std::shared_ptr<PhysicsWorld> PhysicsWorld::MakeDefault(Scene& scene) {
    return std::make_shared<PhysicsWorld>(scene);
}

PhysicsWorld::PhysicsWorld(Scene& scene) : scene(scene), impl(std::make_unique<Impl>(*this)) {
    layerMasks.fill(kAllLayers);
    impl->world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
}

PhysicsWorld::~PhysicsWorld() {
    // Components normally leave first; whatever is left goes before the world does.
    for (auto& [serial, entry] : impl->colliderOrder) {
        if (entry->object) {
            impl->world.removeCollisionObject(entry->object.get());
        }
    }
    for (auto& [serial, entry] : impl->bodyOrder) {
        if (entry->inWorld) {
            impl->world.removeRigidBody(entry->body.get());
        }
        entry->rigidbody->Attach(nullptr);
    }
}

Vector3 PhysicsWorld::Gravity() const {
    return FromBullet(impl->world.getGravity());
}

void PhysicsWorld::SetGravity(const Vector3& value) {
    impl->world.setGravity(ToBullet(value));
    // Bullet only tells the bodies that are awake; the others learn it here.
    for (auto& [serial, entry] : impl->bodyOrder) {
        entry->rigidbody->ApplySettings();
    }
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        Log::Error("Layer collision between {} and {}: layers are 0 to 31", a, b);
        return;
    }
    const std::uint32_t bitA = 1u << a;
    const std::uint32_t bitB = 1u << b;
    if (collide) {
        layerMasks[a] |= bitB;
        layerMasks[b] |= bitA;
    } else {
        layerMasks[a] &= ~bitB;
        layerMasks[b] &= ~bitA;
    }
    // Existing pairs keep their old filter in Bullet's broadphase: put everything in again.
    for (auto& [serial, entry] : impl->colliderOrder) {
        if (entry->object) {
            impl->world.removeCollisionObject(entry->object.get());
            impl->world.addCollisionObject(entry->object.get(), Group(entry->layer),
                                           static_cast<int>(layerMasks[entry->layer]));
        }
    }
    for (auto& [serial, entry] : impl->bodyOrder) {
        impl->BuildBody(*entry, layerMasks);
    }
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        return false;
    }
    return (layerMasks[a] & (1u << b)) != 0;
}

std::uint32_t PhysicsWorld::CollisionMask(int layer) const {
    return layer >= 0 && layer < kLayerCount ? layerMasks[layer] : 0u;
}

std::size_t PhysicsWorld::ColliderCount() const {
    return impl->colliders.size();
}

std::size_t PhysicsWorld::BodyCount() const {
    return impl->bodies.size();
}

// --- registration ---

void PhysicsWorld::AddCollider(Collider& collider) {
    AddColliderAs(collider, 0);
}

void PhysicsWorld::AddColliderAs(Collider& collider, std::uint64_t serial) {
    if (impl->Find(collider) != nullptr) {
        return;
    }
    auto made = std::make_unique<ColliderEntry>();
    ColliderEntry& entry = *made;
    entry.collider = &collider;
    entry.handle = Handle<Collider>(collider);
    entry.serial = serial != 0 ? serial : impl->nextSerial++;
    entry.trigger = collider.IsTrigger();
    entry.character = dynamic_cast<const CharacterController*>(&collider) != nullptr;
    entry.layer = collider.Owner().Layer();
    entry.scale = Impl::ScaleOf(entry);
    Impl::Measure(entry);
    impl->colliders.emplace(&collider, std::move(made));
    impl->colliderOrder.emplace(entry.serial, &entry);

    BodyEntry* body = entry.character ? nullptr : impl->BodyFor(collider);
    if (body != nullptr && !entry.trigger) {
        entry.kind = ColliderEntry::Kind::Part;
        entry.body = body;
        body->parts.push_back(&entry);
        impl->BuildBody(*body, layerMasks);
        return;
    }
    if (body != nullptr || entry.character) {
        entry.kind = ColliderEntry::Kind::Follower;
        entry.follows = body != nullptr ? body->rigidbody : nullptr;
    }
    impl->AddStandalone(entry, layerMasks);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    ColliderEntry* entry = impl->Find(collider);
    if (entry == nullptr) {
        return;
    }
    std::unique_ptr<ColliderEntry> owned = std::move(impl->colliders.at(&collider));
    impl->colliders.erase(&collider);
    impl->colliderOrder.erase(entry->serial);
    if (entry->kind == ColliderEntry::Kind::Part) {
        BodyEntry& body = *entry->body;
        std::erase(body.parts, entry);
        impl->BuildBody(body, layerMasks);
    } else {
        impl->world.removeCollisionObject(entry->object.get());
    }
}

void PhysicsWorld::RefreshCollider(Collider& collider) {
    ColliderEntry* entry = impl->Find(collider);
    if (entry == nullptr) {
        return;
    }
    // A new shape is the same collider, still touching what it touched; a collider that became
    // or stopped being a trigger meets everything anew.
    const std::uint64_t serial = entry->trigger == collider.IsTrigger() ? entry->serial : 0;
    RemoveCollider(collider);
    AddColliderAs(collider, serial);
}

bool PhysicsWorld::Contains(const Collider& collider) const {
    return impl->Find(collider) != nullptr;
}

Rigidbody* PhysicsWorld::AttachedRigidbody(const Collider& collider) const {
    const ColliderEntry* entry = impl->Find(collider);
    if (entry == nullptr) {
        return nullptr;
    }
    if (entry->kind == ColliderEntry::Kind::Part) {
        return entry->body->rigidbody;
    }
    return const_cast<Rigidbody*>(entry->follows);
}

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
    if (impl->Find(rigidbody) != nullptr) {
        return;
    }
    auto made = std::make_unique<BodyEntry>();
    BodyEntry& entry = *made;
    entry.rigidbody = &rigidbody;
    entry.handle = Handle<Rigidbody>(rigidbody);
    entry.serial = impl->nextSerial++;
    impl->bodies.emplace(&rigidbody, std::move(made));
    impl->bodyOrder.emplace(entry.serial, &entry);
    impl->BuildBody(entry, layerMasks);
    entry.body->setLinearVelocity(ToBullet(rigidbody.pendingVelocity));
    entry.body->setAngularVelocity(ToBullet(rigidbody.pendingAngularVelocity));

    // Colliders already in the world that this body is now nearest to join it.
    std::vector<Collider*> joining;
    for (Collider* collider : rigidbody.Owner().GetComponentsInChildren<Collider>(true)) {
        const ColliderEntry* existing = impl->Find(*collider);
        if (existing != nullptr && !existing->character && impl->BodyFor(*collider) == &entry) {
            joining.push_back(collider);
        }
    }
    for (Collider* collider : joining) {
        const std::uint64_t serial = impl->Find(*collider)->serial;
        RemoveCollider(*collider);
        AddColliderAs(*collider, serial);
    }
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody) {
    BodyEntry* entry = impl->Find(rigidbody);
    if (entry == nullptr) {
        return;
    }
    rigidbody.pendingVelocity = FromBullet(entry->body->getLinearVelocity());
    rigidbody.pendingAngularVelocity = FromBullet(entry->body->getAngularVelocity());
    if (entry->inWorld) {
        impl->world.removeRigidBody(entry->body.get());
        entry->inWorld = false;
    }
    std::unique_ptr<BodyEntry> owned = std::move(impl->bodies.at(&rigidbody));
    impl->bodies.erase(&rigidbody);
    impl->bodyOrder.erase(entry->serial);
    rigidbody.Attach(nullptr);

    // Its colliders fall to the next body up, or stand still on their own.
    std::vector<std::pair<Collider*, std::uint64_t>> leaving;
    for (auto& [serial, collider] : impl->colliderOrder) {
        if (collider->body == entry || collider->follows == &rigidbody) {
            leaving.emplace_back(collider->collider, serial);
        }
    }
    for (auto& [collider, serial] : leaving) {
        ColliderEntry* gone = impl->Find(*collider);
        if (gone->object) {
            impl->world.removeCollisionObject(gone->object.get());
        }
        impl->colliderOrder.erase(serial);
        impl->colliders.erase(collider);
    }
    for (auto& [collider, serial] : leaving) {
        AddColliderAs(*collider, serial);
    }
}

void PhysicsWorld::RefreshBody(Rigidbody& rigidbody) {
    if (BodyEntry* entry = impl->Find(rigidbody)) {
        impl->BuildBody(*entry, layerMasks);
    }
}

void PhysicsWorld::Attached(Rigidbody& rigidbody, btRigidBody* body) {
    rigidbody.Attach(body);
    rigidbody.ApplySettings();
}

// --- syncing ---

void PhysicsWorld::SyncCollider(const Collider& collider) {
    ColliderEntry* entry = impl->Find(collider);
    if (entry == nullptr || !entry->object) {
        return;
    }
    Vector3 position;
    Quaternion rotation;
    Impl::PoseFromObject(*entry, position, rotation);
    if (position == entry->syncedPosition && rotation == entry->syncedRotation) {
        return;
    }
    entry->syncedPosition = position;
    entry->syncedRotation = rotation;
    entry->object->setWorldTransform(MakeTransform(position, rotation));
    impl->world.updateSingleAabb(entry->object.get());
}

void PhysicsWorld::SyncTransforms() {
    std::vector<Collider*> remade;
    for (auto& [serial, entry] : impl->colliderOrder) {
        if (entry->kind == ColliderEntry::Kind::Part) {
            continue;
        }
        if (entry->layer != entry->collider->Owner().Layer() ||
            entry->scale != Impl::ScaleOf(*entry)) {
            remade.push_back(entry->collider);
            continue;
        }
        SyncCollider(*entry->collider);
    }
    std::vector<Rigidbody*> rebuilt;
    for (auto& [serial, entry] : impl->bodyOrder) {
        GameObject& owner = entry->rigidbody->Owner();
        if (entry->layer != owner.Layer()) {
            rebuilt.push_back(entry->rigidbody);
            continue;
        }
        const Vector3 position = owner.Position();
        const Quaternion rotation = owner.Rotation();
        if (position == entry->writtenPosition && rotation == entry->writtenRotation) {
            continue;
        }
        // A kinematic body follows its object; a dynamic one whose object a script moved jumps
        // there, keeping its velocity.
        btRigidBody& body = *entry->body;
        const btTransform transform =
            MakeTransform(position + rotation * entry->centerOfMass, rotation);
        body.setWorldTransform(transform);
        if (!entry->kinematic) {
            body.setInterpolationWorldTransform(transform);
            body.activate(true);
        }
        impl->world.updateSingleAabb(&body);
        entry->writtenPosition = position;
        entry->writtenRotation = rotation;
    }
    for (Collider* collider : remade) {
        RefreshCollider(*collider);
    }
    for (Rigidbody* rigidbody : rebuilt) {
        RefreshBody(*rigidbody);
    }
}

void PhysicsWorld::FixedStep(float seconds) {
    SyncTransforms();
    // No substeps of Bullet's own: the scene's clock already hands out fixed steps.
    impl->world.stepSimulation(seconds, 0, seconds);
    for (auto& [serial, entry] : impl->bodyOrder) {
        btRigidBody& body = *entry->body;
        if (entry->kinematic || !body.isActive()) {
            continue;
        }
        const btTransform& transform = body.getWorldTransform();
        const Quaternion rotation = glm::normalize(FromBullet(transform.getRotation()));
        GameObject& owner = entry->rigidbody->Owner();
        owner.SetPose(FromBullet(transform.getOrigin()) - rotation * entry->centerOfMass, rotation);
        entry->writtenPosition = owner.Position();
        entry->writtenRotation = owner.Rotation();
    }
    DispatchContacts();
}

void PhysicsWorld::LateFrame() {
    SyncTransforms();
}

// --- contacts ---

void PhysicsWorld::DispatchContacts() {
    struct Meeting {
        ColliderEntry* a = nullptr;  // the manifold's first object's side
        ColliderEntry* b = nullptr;
        float distance = std::numeric_limits<float>::infinity();
        Vector3 point{0.0f};
        Vector3 normalOnB{0.0f};  // from b towards a
        float impulse = 0.0f;
    };
    std::map<std::pair<std::uint64_t, std::uint64_t>, Meeting> meetings;
    btDispatcher& dispatcher = impl->dispatcher;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            ColliderEntry* a = EntryAt(*manifold.getBody0(), point.m_index0);
            ColliderEntry* b = EntryAt(*manifold.getBody1(), point.m_index1);
            if (a == nullptr || b == nullptr || a == b) {
                continue;
            }
            const auto key = std::minmax(a->serial, b->serial);
            Meeting& meeting = meetings[key];
            meeting.impulse += point.getAppliedImpulse();
            if (point.getDistance() < meeting.distance) {
                meeting.a = a;
                meeting.b = b;
                meeting.distance = point.getDistance();
                meeting.point =
                    FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
                meeting.normalOnB = FromBullet(point.m_normalWorldOnB);
            }
        }
    }

    struct Event {
        bool trigger = false;
        Handle<Collider> a;
        Handle<Collider> b;
        Vector3 point{0.0f};
        Vector3 normalOnB{0.0f};
        float impulse = 0.0f;
    };
    std::vector<Event> events;
    std::set<std::pair<std::uint64_t, std::uint64_t>> touching;
    for (const auto& [key, meeting] : meetings) {
        const bool trigger = meeting.a->trigger || meeting.b->trigger;
        const bool wasTouching = impl->touching.contains(key);
        if (!wasTouching && meeting.distance > (trigger ? 0.0f : kContactSlop)) {
            continue;
        }
        touching.insert(key);
        if (!wasTouching) {
            events.push_back({trigger, meeting.a->handle, meeting.b->handle, meeting.point,
                              meeting.normalOnB, meeting.impulse});
        }
    }
    impl->touching = std::move(touching);

    // The hooks run on this snapshot; each may destroy, move or switch off anything, so every
    // side is looked up again before it is told.
    auto live = [this](const Handle<Collider>& handle) -> Collider* {
        Collider* collider = handle.Get();
        return collider != nullptr && Contains(*collider) ? collider : nullptr;
    };
    for (const Event& event : events) {
        if (event.trigger) {
            if (Collider* a = live(event.a); a != nullptr) {
                if (Collider* b = live(event.b)) {
                    scene.SendTriggerEnter(a->Owner(), *b);
                }
            }
            if (Collider* b = live(event.b); b != nullptr) {
                if (Collider* a = live(event.a)) {
                    scene.SendTriggerEnter(b->Owner(), *a);
                }
            }
            continue;
        }
        if (Collider* a = live(event.a); a != nullptr) {
            if (Collider* b = live(event.b)) {
                scene.SendCollisionEnter(
                    a->Owner(),
                    Collision{Handle<GameObject>(b->Owner()), event.point, event.normalOnB,
                              Handle<Collider>(b), event.normalOnB * event.impulse});
            }
        }
        if (Collider* b = live(event.b); b != nullptr) {
            if (Collider* a = live(event.a)) {
                scene.SendCollisionEnter(
                    b->Owner(),
                    Collision{Handle<GameObject>(a->Owner()), event.point, -event.normalOnB,
                              Handle<Collider>(a), -event.normalOnB * event.impulse});
            }
        }
    }
}

// --- queries ---

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           std::uint32_t layerMask, RaycastHit& hit) const {
    const float length = glm::length(direction);
    if (!(length > 0.0f)) {
        return false;
    }
    return Raycast(Ray{origin, direction / length}, maxDistance,
                   QueryFilter{.layerMask = layerMask}, hit);
}

bool PhysicsWorld::Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter,
                           RaycastHit& hit) const {
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f)) {
        return false;
    }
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
    candidates.m_lambda_max = maxDistance;
    impl->broadphase.rayTest(from, to, candidates);

    const bool hitTriggers = HitsTriggers(filter, queriesHitTriggers);
    const ColliderEntry* best = nullptr;
    ShapeRayHit bestHit;
    bestHit.distance = maxDistance;
    std::vector<ColliderEntry*> entries;
    for (const btCollisionObject* object : candidates.objects) {
        impl->EntriesOf(*object, entries);
        for (const ColliderEntry* entry : entries) {
            if (!Passes(*entry, filter, hitTriggers)) {
                continue;
            }
            const btTransform transform = Impl::WorldTransform(*entry);
            ShapeRayHit shapeHit;
            const bool found = VisitVolume(*entry, transform, [&](const auto& volume) {
                return ShapeQueries::Raycast(volume, ray.origin, direction, bestHit.distance,
                                             shapeHit);
            });
            if (found && (best == nullptr || shapeHit.distance < bestHit.distance)) {
                best = entry;
                bestHit = shapeHit;
            }
        }
    }
    if (best == nullptr) {
        return false;
    }
    hit.collider = best->handle;
    hit.object = Handle<GameObject>(best->collider->Owner());
    hit.rigidbody = Handle<Rigidbody>(AttachedRigidbody(*best->collider));
    hit.distance = bestHit.distance;
    hit.point = ray.origin + direction * bestHit.distance;
    hit.normal = bestHit.normal;
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& rotation,
                                                std::uint32_t layerMask) const {
    return OverlapBox(center, halfExtents, rotation, QueryFilter{.layerMask = layerMask});
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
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
        reach += glm::abs(axes[i]) * query.halfExtents[i];
    }
    reach += Vector3(ShapeQueries::kTouchTolerance);
    Candidates candidates;
    impl->broadphase.aabbTest(ToBullet(center - reach), ToBullet(center + reach), candidates);

    const bool hitTriggers = HitsTriggers(filter, queriesHitTriggers);
    std::vector<Collider*> found;
    std::vector<ColliderEntry*> entries;
    for (const btCollisionObject* object : candidates.objects) {
        impl->EntriesOf(*object, entries);
        for (const ColliderEntry* entry : entries) {
            if (!Passes(*entry, filter, hitTriggers)) {
                continue;
            }
            const btTransform transform = Impl::WorldTransform(*entry);
            const bool overlaps = VisitVolume(*entry, transform, [&](const auto& volume) {
                return ShapeQueries::Overlaps(query, volume);
            });
            if (overlaps) {
                found.push_back(entry->collider);
            }
        }
    }
    return found;
}

namespace {

// Decides, for Bullet's sweeps and contact tests, which collision objects count.
class ObjectFilter {
public:
    ObjectFilter(const QueryFilter& filter, bool hitTriggers)
        : filter(filter), hitTriggers(hitTriggers) {}

    bool Accepts(const btCollisionObject& object) const {
        if (object.getUserIndex() == kBodyTag) {
            const auto& body = *static_cast<const BodyEntry*>(object.getUserPointer());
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
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Touching something while moving away from it, or along it, is no hit.
        if (normal.dot(motion) >= -1e-6f * motion.length()) {
            return 1.0f;
        }
        const int child =
            result.m_localShapeInfo != nullptr ? result.m_localShapeInfo->m_triangleIndex : -1;
        ColliderEntry* entry = EntryAt(object, child);
        if (entry == nullptr || !filter.Accepts(*entry)) {
            return 1.0f;
        }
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
    btScalar deepest = 0.0f;
    btVector3 normal{0, 1, 0};
};

btTransform CapsuleTransform(const Vector3& point1, const Vector3& point2) {
    const Vector3 axis = point2 - point1;
    const float length = glm::length(axis);
    btQuaternion rotation = btQuaternion::getIdentity();
    if (length > 1e-6f) {
        btVector3 up(0, 1, 0);
        btVector3 along = ToBullet(axis / length);
        rotation = shortestArcQuatNormalize2(up, along);
    }
    return btTransform(rotation, ToBullet((point1 + point2) * 0.5f));
}

}  // namespace

bool PhysicsWorld::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                               const Vector3& direction, float maxDistance,
                               const QueryFilter& filter, RaycastHit& hit) const {
    const float length = glm::length(direction);
    if (!(length > 0.0f) || !(maxDistance > 0.0f) || !(radius > 0.0f)) {
        return false;
    }
    const Vector3 unit = direction / length;
    btCapsuleShape shape(radius, glm::length(point2 - point1));
    const btTransform from = CapsuleTransform(point1, point2);
    btTransform to = from;
    to.setOrigin(from.getOrigin() + ToBullet(unit * maxDistance));

    const ObjectFilter objects(filter, HitsTriggers(filter, queriesHitTriggers));
    SweepCallback callback(objects, from.getOrigin(), to.getOrigin());
    impl->world.convexSweepTest(&shape, from, to, callback);
    if (!callback.hasHit() || callback.hitEntry == nullptr) {
        return false;
    }
    const ColliderEntry& entry = *callback.hitEntry;
    hit.collider = entry.handle;
    hit.object = Handle<GameObject>(entry.collider->Owner());
    hit.rigidbody = Handle<Rigidbody>(AttachedRigidbody(*entry.collider));
    hit.distance = callback.m_closestHitFraction * maxDistance;
    hit.point = FromBullet(callback.m_hitPointWorld);
    hit.normal = glm::normalize(FromBullet(callback.m_hitNormalWorld));
    return true;
}

Vector3 PhysicsWorld::ComputePenetration(const Vector3& point1, const Vector3& point2, float radius,
                                         const QueryFilter& filter) const {
    if (!(radius > 0.0f)) {
        return Vector3(0.0f);
    }
    btCapsuleShape shape(radius, glm::length(point2 - point1));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    btTransform transform = CapsuleTransform(point1, point2);
    const ObjectFilter objects(filter, false);
    Vector3 push{0.0f};
    // One contact at a time, deepest first: pushing out of a wall can push into the floor.
    for (int iteration = 0; iteration < 4; ++iteration) {
        probe.setWorldTransform(transform);
        PenetrationCallback callback(objects, probe);
        impl->world.contactTest(&probe, callback);
        if (callback.deepest >= -1e-4f) {
            break;
        }
        const btVector3 step = callback.normal * -callback.deepest;
        transform.setOrigin(transform.getOrigin() + step);
        push += FromBullet(step);
    }
    return push;
}

}  // namespace aisle
