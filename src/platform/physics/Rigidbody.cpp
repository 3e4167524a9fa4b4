/*
 * Keeps a body's settings and velocities on the component and carries them over to a Bullet body
 * while the physics world holds one for it. `body` is null outside the world, so methods check it
 * first: settings are stored either way, velocities wait in the pending fields, and forces and
 * torques are dropped. Mass and the kinematic flag go through the world's RefreshBody; the other
 * settings are pushed by ApplySettings. The hooks at the end tell the world when the body enters,
 * leaves or moves.
 */
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace aisle {
namespace {

btVector3 ToBullet(const Vector3& v) {
    return {v.x, v.y, v.z};
}

Vector3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Drag takes 1 / (1 + drag * dt) of the velocity each step; Bullet's damping keeps (1 - d)^dt.
float DampingFor(float drag) {
    const float dt = Clock::kFixedDeltaTime;
    // The clamp is needed here too, because a body built from Settings does not pass through the
    // setters. With drag 1 and a step of 0.02 s, kept is 1 / 1.02 = 0.980; to the power 50 that is
    // 0.372, so the damping is 0.628, and Bullet's 0.372^0.02 gives 0.980 back.
    const float kept = 1.0f / (1.0f + std::max(drag, 0.0f) * dt);
    return std::clamp(1.0f - std::pow(kept, 1.0f / dt), 0.0f, 1.0f);
}

}  // namespace

void Rigidbody::SetMass(float value) {
    // The negated comparison refuses NaN along with zero and negative values.
    if (!(value > 0.0f)) {
        Log::Error("The body of \"{}\" cannot weigh {} kg; keeping {} kg", Owner().Name(), value,
                   settings.mass);
        return;
    }
    settings.mass = value;
    if (PhysicsWorld* world = GetScene().FindService<PhysicsWorld>()) {
        world->RefreshBody(*this);
    }
}

void Rigidbody::SetKinematic(bool value) {
    if (settings.isKinematic == value) {
        return;
    }
    settings.isKinematic = value;
    if (PhysicsWorld* world = GetScene().FindService<PhysicsWorld>()) {
        world->RefreshBody(*this);
    }
}

void Rigidbody::SetUseGravity(bool value) {
    settings.useGravity = value;
    ApplySettings();
}

void Rigidbody::SetDrag(float value) {
    settings.drag = std::max(value, 0.0f);
    ApplySettings();
}

void Rigidbody::SetAngularDrag(float value) {
    settings.angularDrag = std::max(value, 0.0f);
    ApplySettings();
}

void Rigidbody::SetConstraints(std::uint8_t value) {
    settings.constraints = value;
    ApplySettings();
}

void Rigidbody::ApplySettings() {
    if (body == nullptr) {
        return;
    }
    const PhysicsWorld* world = GetScene().FindService<PhysicsWorld>();
    const Vector3 gravity = world != nullptr ? world->Gravity() : Vector3(0.0f, -9.81f, 0.0f);
    if (settings.useGravity) {
        body->setFlags(body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Bullet multiplies this acceleration by the body's mass at the call, so the mass must
        // already be set on the body.
        body->setGravity(ToBullet(gravity));
    } else {
        // Zero gravity alone would not last: without the flag Bullet writes the world's gravity
        // into the body when it is added or the world's gravity changes.
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    body->setDamping(DampingFor(settings.drag), DampingFor(settings.angularDrag));
    const std::uint8_t c = settings.constraints;
    // A factor of 0 cancels motion along that world axis: constraints 5 (X and Z positions) give
    // (0, 1, 0), which leaves up and down.
    body->setLinearFactor(btVector3((c & kFreezePositionX) ? 0 : 1, (c & kFreezePositionY) ? 0 : 1,
                                    (c & kFreezePositionZ) ? 0 : 1));
    body->setAngularFactor(btVector3((c & kFreezeRotationX) ? 0 : 1, (c & kFreezeRotationY) ? 0 : 1,
                                     (c & kFreezeRotationZ) ? 0 : 1));
}

Vector3 Rigidbody::Velocity() const {
    return body != nullptr ? FromBullet(body->getLinearVelocity()) : pendingVelocity;
}

void Rigidbody::SetVelocity(const Vector3& value) {
    if (body == nullptr) {
        pendingVelocity = value;
        return;
    }
    // Stopping a kinematic body is what a pick-up does; only a real speed is worth a word.
    if (settings.isKinematic && value != Vector3{0.0f}) {
        GetScene().WarnOnce("kinematic velocity " + Owner().Name(),
                            "\"" + Owner().Name() + "\" is kinematic: its velocity is its motion");
        return;
    }
    body->setLinearVelocity(ToBullet(value));
    // Bullet does not wake a sleeping body when its velocity is written, so without this the new
    // speed would have no effect.
    body->activate(true);
}

Vector3 Rigidbody::AngularVelocity() const {
    return body != nullptr ? FromBullet(body->getAngularVelocity()) : pendingAngularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& value) {
    if (body == nullptr) {
        pendingAngularVelocity = value;
        return;
    }
    if (settings.isKinematic) {
        return;
    }
    body->setAngularVelocity(ToBullet(value));
    body->activate(true);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (body == nullptr || settings.isKinematic) {
        return;
    }
    const btVector3 f = ToBullet(force);
    switch (mode) {
        case ForceMode::Force:
            body->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by the mass when it integrates: 3 m/s² on 4 kg is applied as 12 N and
            // comes out as 3 again.
            body->applyCentralForce(f * settings.mass);
            break;
        case ForceMode::Impulse:
            body->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            body->applyCentralImpulse(f * settings.mass);
            break;
    }
    body->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (body == nullptr || settings.isKinematic) {
        return;
    }
    const btVector3 t = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force:
            body->applyTorque(t);
            break;
        case ForceMode::Impulse:
            body->applyTorqueImpulse(t);
            break;
        case ForceMode::Acceleration:
            // A torque would bring in the body's inertia, so the spin is changed directly, by one
            // step's worth. setAngularVelocity does not apply the angular factor; left out here, a
            // frozen axis would start to turn.
            body->setAngularVelocity(body->getAngularVelocity() +
                                     t * body->getAngularFactor() * Clock::kFixedDeltaTime);
            break;
        case ForceMode::VelocityChange:
            body->setAngularVelocity(body->getAngularVelocity() + t * body->getAngularFactor());
            break;
    }
    body->activate(true);
}

bool Rigidbody::IsSleeping() const {
    // A body that Bullet merely wants to put to sleep still counts as awake.
    return body != nullptr && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (body != nullptr) {
        body->activate(true);
    }
}

Vector3 Rigidbody::WorldCenterOfMass() const {
    return body != nullptr ? FromBullet(body->getCenterOfMassPosition()) : Owner().Position();
}

void Rigidbody::OnActivated() {
    GetScene().Service<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDeactivated() {
    if (PhysicsWorld* world = GetScene().FindService<PhysicsWorld>()) {
        world->RemoveBody(*this);
    }
}

void Rigidbody::OnDestroyed() {
    OnDeactivated();
}

void Rigidbody::OnTransformChanged() {
    if (PhysicsWorld* world = GetScene().FindService<PhysicsWorld>()) {
        world->BodyMoved(*this);
    }
}

void Rigidbody::OnLayerChanged() {
    OnTransformChanged();
}

}  // namespace aisle
