#pragma once

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class btRigidBody;

namespace aisle {

// How AddForce applies its vector: a force (newtons, over the next step), an impulse (newton
// seconds, at once), an acceleration (over the next step, whatever the mass) or a velocity change
// (at once, whatever the mass).
enum class ForceMode { Force, Impulse, Acceleration, VelocityChange };

// Axes a body may not move along or turn about (world axes), as bit flags.
enum RigidbodyConstraints : std::uint8_t {
    kFreezeNone = 0,
    kFreezePositionX = 1,
    kFreezePositionY = 2,
    kFreezePositionZ = 4,
    kFreezeRotationX = 8,
    kFreezeRotationY = 16,
    kFreezeRotationZ = 32,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
};

// Makes its object a moving body of the physics world: products that fall and get knocked over,
// boxes the player carries. The colliders on its object and below it (up to the next Rigidbody)
// are its shape; its centre of mass is the middle of their volumes.
//
// A dynamic body is moved by the simulation, which writes its pose back to the object after each
// step; a script that sets the object's pose teleports it, keeping its velocity. A kinematic body
// follows its object as scripts move it and pushes dynamic bodies out of its way. Sleeping is
// Bullet's: a body at rest stops being simulated until something touches it, and setting a
// velocity or adding a force wakes it.
class Rigidbody : public Component {
public:
    struct Settings {
        float mass = 1.0f;
        bool isKinematic = false;
        bool useGravity = true;
        float drag = 0.0f;  // fraction of velocity lost per second, as 1 / (1 + drag * dt) a step
        float angularDrag = 0.05f;
        std::uint8_t constraints = kFreezeNone;
    };

    Rigidbody() = default;
    explicit Rigidbody(const Settings& settings) : settings(settings) {}

    float Mass() const { return settings.mass; }
    void SetMass(float value);
    bool IsKinematic() const { return settings.isKinematic; }
    void SetKinematic(bool value);
    bool UseGravity() const { return settings.useGravity; }
    void SetUseGravity(bool value);
    float Drag() const { return settings.drag; }
    void SetDrag(float value);
    float AngularDrag() const { return settings.angularDrag; }
    void SetAngularDrag(float value);
    std::uint8_t Constraints() const { return settings.constraints; }
    void SetConstraints(std::uint8_t value);

    // Metres per second; radians per second about each world axis. Setting either wakes the body;
    // a kinematic body's are those of its scripted motion and cannot be set.
    Vector3 Velocity() const;
    void SetVelocity(const Vector3& value);
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(const Vector3& value);
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();
    // The centre of mass in world space.
    Vector3 WorldCenterOfMass() const;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;
    // Tell the world this body's object moved or changed layer.
    void OnTransformChanged() override;
    void OnLayerChanged() override;

private:
    friend class PhysicsWorld;
    friend class PhysicsBodies;

    // What the world keeps while the body is in it.
    void Attach(btRigidBody* value) { body = value; }
    void ApplySettings();

    Settings settings;
    btRigidBody* body = nullptr;  // owned by the physics world while this is active
    // Kept while the body is out of the world, and given to it when it enters.
    Vector3 pendingVelocity{0.0f};
    Vector3 pendingAngularVelocity{0.0f};
};

}  // namespace aisle
