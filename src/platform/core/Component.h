#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace aisle {

class Collider;
class GameObject;
class Scene;
struct Collision;

// The base of every piece of game logic: a component lives on one scene object and the scene calls
// it back through the hooks below. The contract, for every component:
//
//  - OnCreated: once, when its object is first active in the hierarchy. Inside the call that
//    creates it, or, for a template copy or the scene itself, after the whole tree is built and
//    its fields are set, before the creating call returns. Register singletons here; other
//    objects may not have been created yet, so do not talk to them.
//  - OnActivated / OnDeactivated: each time the component becomes active (object active in the
//    hierarchy and component enabled) and stops being active. Deactivation also ends the routines
//    of the object's components.
//  - OnStarted: once, at the start of the first frame in which it is active, before any per-frame
//    hook, in creation order. Every object of the scene exists: find and link others here.
//  - OnUpdate, OnLateUpdate, OnPhysicsStep, OnOverlay: per frame, after all per-frame calls, per
//    fixed step of Clock::kFixedDeltaTime, and when the overlay is drawn. Only components that
//    override one are called for it, in their class's kFrameOrder and then in creation order.
//  - OnTriggerEnter, OnCollisionEnter, OnPointerPress: contacts and presses on its object's
//    colliders.
//  - OnTransformChanged: its object's world pose may have changed (the object or an ancestor
//    moved, turned or was scaled, or the object moved in the tree), inside the call that changed
//    it. Once told, it is not told again until something reads the object's world pose, so a
//    listener reads the pose when it acts on the news. OnLayerChanged: its object's layer
//    changed. Only classes that override one are told. Both are for taking note (physics marks a
//    collider to sync); moving or creating objects from them is not allowed.
//  - OnDestroyed: once, at the end of the frame in which it or its object was destroyed, after
//    OnDeactivated. Handles to it answer "gone" right after.
//
// A class declares `static constexpr int kFrameOrder` to run before (negative) or after (positive)
// the others; the default is 0.
class Component : public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // The object carrying this component. It always outlives the component.
    GameObject& Owner() const { return *owner; }
    Scene& GetScene() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // A destroyed component keeps working until the frame ends; this tells it is going.
    bool IsDestroyRequested() const;

    // Starts a routine on this component; its first step runs inside this call. Refused, with a
    // warning, while the object is inactive.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& routine);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle routine) const;

    // The scene's hooks; only the scene calls them.
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnStarted() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnPhysicsStep() {}
    virtual void OnOverlay() {}
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnPointerPress() {}
    virtual void OnTransformChanged() {}
    virtual void OnLayerChanged() {}
    virtual void OnDeactivated() {}
    virtual void OnDestroyed() {}

private:
    friend class GameObject;
    friend class Scene;

    GameObject* owner = nullptr;
    std::uint64_t creationOrder = 0;
    int frameOrder = 0;
    bool enabled = true;
    bool created = false;
    bool live = false;  // OnActivated was the last of the two activation hooks called
    bool started = false;
    bool startQueued = false;
    bool awaitingBuild = false;  // added inside an open build scope
    bool destroyRequested = false;
    bool destroyed = false;
    std::uint8_t ticks = 0;    // which per-frame hooks the class overrides (Scene::Tick bits)
    std::uint8_t watches = 0;  // which change hooks the class overrides (GameObject::Watch bits)
};

}  // namespace aisle
