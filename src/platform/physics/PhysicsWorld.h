#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Ray.h"
#include "platform/core/SceneSystem.h"
#include "platform/physics/Collider.h"

namespace aisle {

class ContactDispatcher;
class GameObject;
class PhysicsBodies;
class Rigidbody;
class Scene;
struct BodyEntry;
struct ColliderEntry;
struct PhysicsState;

// How a query treats trigger colliders: as the world's QueriesHitTriggers says, never, or always.
enum class TriggerQuery { UseGlobal, Ignore, Collide };

// Which colliders a query sees.
struct QueryFilter {
    std::uint32_t layerMask = 0xffffffffu;  // bit n: objects on layer n
    TriggerQuery triggers = TriggerQuery::UseGlobal;
    // Colliders on this object or below it are left out: a character's own parts. For the call.
    const GameObject* ignore = nullptr;
};

// The closest thing a ray or a sweep met.
struct RaycastHit {
    Handle<GameObject> object;  // the hit collider's own object
    Handle<Collider> collider;
    Handle<Rigidbody> rigidbody;  // the body that collider is part of, if any
    Vector3 point{0.0f};
    Vector3 normal{0.0f};
    float distance = 0.0f;  // along the ray, or how far the sweep went before touching
};

// A static solid collider as the world holds it now: what the ground, the walls and the standing
// furniture are made of, for navigation to build walkable ground from.
struct StaticColliderShape {
    Handle<Collider> collider;
    Collider::Shape shape = Collider::Shape::Box;
    int layer = 0;
    Vector3 position{0.0f};  // the shape's centre
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 halfExtents{0.5f};  // box, in world units
    float radius = 0.5f;        // sphere and capsule
    float halfSegment = 0.0f;   // capsule: half the distance between its end spheres' centres
};

// The scene's physics: a Bullet dynamics world with the scene's colliders and bodies, stepped once
// per fixed step, with rays, overlap boxes and capsule sweeps for the game, contact and trigger
// hooks after each step. It needs no window, so the headless default is the real thing.
//
// Coordinates are the scene's own (left-handed, y up, z forward); gravity pulls along -y.
//
// Contact rules, after each step, for pairs that began touching in it:
//  - OnCollisionEnter on both objects when neither collider is a trigger and at least one side is a
//    dynamic body;
//  - OnTriggerEnter on both objects, each given the other's collider, when at least one is a
//    trigger and at least one side moves as a body (dynamic, kinematic, or a character
//    controller). A static trigger never hears about static colliders, even those a script moves.
//  A pair that stays in touch reports nothing more; after parting it reports again when it meets
//  again. The hooks run after the step, so a handler may destroy or move anything.
//
// Queries see poses as of the last sync: each fixed step and each frame's end sync static and
// kinematic colliders from their objects; SyncTransforms does it at once. Only colliders and bodies
// whose objects moved since the last sync (they, a parent, or their layer) are synced, so a store
// full of standing products costs nothing per step. A collider that is activated, deactivated or
// changed is in, out of or updated in the world at once.
class PhysicsWorld : public SceneSystem {
public:
    static constexpr int kFrameOrder = system_order::kPhysics;
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;

    static std::shared_ptr<PhysicsWorld> MakeDefault(Scene& scene);

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Vector3 Gravity() const;
    void SetGravity(const Vector3& value);

    // Whether objects on two layers collide and touch; every pair does until told otherwise.
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;
    // The layers that collide with this one, as a layer mask.
    std::uint32_t CollisionMask(int layer) const;

    // Whether rays, sweeps and overlap boxes see trigger colliders; on unless turned off.
    bool QueriesHitTriggers() const { return queriesHitTriggers; }
    void SetQueriesHitTriggers(bool value) { queriesHitTriggers = value; }

    // The closest collider along a ray within maxDistance. A ray starting inside a collider does
    // not hit that collider. False, with `hit` untouched, when nothing is hit.
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                 std::uint32_t layerMask, RaycastHit& hit) const;
    bool Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter,
                 RaycastHit& hit) const;

    // The colliders overlapping a box, exactly: no collision margins, and faces that touch count
    // as overlapping while a gap of any size does not. For the current call only.
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& rotation, std::uint32_t layerMask) const;
    std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                      const Quaternion& rotation, const QueryFilter& filter) const;
    // Whether the solid colliders of an object and its children, as boxes of their size and moved
    // by `offset`, overlap any solid collider but the object's own: whether it can stand there.
    bool SolidPartsMeetAnything(const GameObject& object, const Vector3& offset) const;

    // Sweeps a capsule (the segment from point1 to point2, grown by radius) along a direction and
    // reports the first collider it would touch. Colliders it already touches at the start, and
    // those it moves away from, do not stop it.
    bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                     const Vector3& direction, float maxDistance, const QueryFilter& filter,
                     RaycastHit& hit) const;
    // How far, and which way, to move a capsule so that it no longer sinks into solid colliders;
    // zero when it is clear. Triggers are never solid.
    Vector3 ComputePenetration(const Vector3& point1, const Vector3& point2, float radius,
                               const QueryFilter& filter) const;

    // Puts every static and kinematic collider where its object is now, and every body whose
    // object a script moved.
    void SyncTransforms();
    // The same for one static collider, trigger or character.
    void SyncCollider(const Collider& collider);

    // Every static solid collider on the mask (not a trigger, not part of a body, not a
    // character), in the order they entered the world, posed as of the last sync. Read-only: for
    // builders of derived data such as the navigation mesh, which call SyncTransforms first.
    std::vector<StaticColliderShape> StaticColliders(std::uint32_t layerMask) const;

    // What is in the world, for tests and diagnostics.
    std::size_t ColliderCount() const;
    std::size_t BodyCount() const;

    // Syncs, steps the simulation once by exactly `seconds`, writes dynamic bodies back to their
    // objects, then calls the contact hooks.
    void FixedStep(float seconds) override;
    // Syncs, so that rays after the frame's updates see where everything went.
    void LateFrame() override;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;

    // From the components' hooks and setters.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void RefreshCollider(Collider& collider);
    bool Contains(const Collider& collider) const;
    Rigidbody* AttachedRigidbody(const Collider& collider) const;
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    void RefreshBody(Rigidbody& rigidbody);
    // Its object (or a parent) moved, turned or was scaled, or its object changed layer: it is
    // synced at the next sync. Only these are, so colliders standing still cost nothing.
    void ColliderMoved(const Collider& collider);
    void BodyMoved(const Rigidbody& rigidbody);

    void Sync(ColliderEntry& entry);
    void Sync(BodyEntry& entry);

    Scene& scene;
    std::unique_ptr<PhysicsState> state;
    std::unique_ptr<PhysicsBodies> bodies;
    std::unique_ptr<ContactDispatcher> contacts;
    bool queriesHitTriggers = true;
};

}  // namespace aisle
