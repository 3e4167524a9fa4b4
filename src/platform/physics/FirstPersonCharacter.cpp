/*
 * Turns stored intent into motion: most input calls only leave a direction, a jump request, a
 * crouch wish or a pitch sum behind, and the frame callbacks spend them. OnUpdate settles
 * crouching first, because it decides the speed, then builds one velocity and hands it to the
 * CharacterController, whose ground and collision answers correct that velocity for the next
 * frame. Pitch waits for OnLateUpdate, while yaw turns the object at once.
 */
#include "platform/physics/FirstPersonCharacter.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"

namespace aisle {
namespace {

// A vector pointing straight up or down leaves nothing on the ground plane and gives zero, so
// callers can't count on unit length. (3, 5, 4) gives (0.6, 0, 0.8).
Vector3 Flatten(const Vector3& v) {
    const Vector3 flat{v.x, 0.0f, v.z};
    const float length = glm::length(flat);
    return length > 1e-6f ? flat / length : Vector3(0.0f);
}

}  // namespace

void FirstPersonCharacter::SetMovementDirection(const Vector3& worldDirection) {
    Vector3 flat{worldDirection.x, 0.0f, worldDirection.z};
    const float length = glm::length(flat);
    if (length > 1.0f) {
        flat /= length;
    }
    movementDirection = flat;
}

void FirstPersonCharacter::StopJumping() {
    // A request that OnUpdate has not spent yet is withdrawn as well, so no jump starts after the
    // release.
    jumpRequested = false;
    if (jumping && velocity.y > 0.0f) {
        // Rising at 4 m/s goes on at 2 with the default factor, which leaves a quarter of the
        // remaining height. `jumping` stays set until the landing.
        velocity.y *= settings.jumpCutFactor;
    }
}

void FirstPersonCharacter::Crouch() {
    wantsToCrouch = true;
    if (CharacterController* controller = Controller()) {
        ApplyCrouch(*controller);
    }
}

void FirstPersonCharacter::AddYawInput(float degrees) {
    if (degrees == 0.0f) {
        return;
    }
    GameObject& owner = Owner();
    // Multiplying on the left turns about the world's up axis, even when the object itself is
    // tilted.
    owner.SetRotation(glm::angleAxis(glm::radians(degrees), kVectorUp) * owner.Rotation());
}

void FirstPersonCharacter::AddPitchInput(float degrees) {
    AddPitchInput(degrees, settings.minPitch, settings.maxPitch);
}

void FirstPersonCharacter::AddPitchInput(float degrees, float lowerLimit, float upperLimit) {
    if (degrees == 0.0f) {
        return;
    }
    // The limits must be in order, as std::clamp requires. Narrower limits than last time pull the
    // view in at the next input: from 70 degrees, an input of 1 within -30..30 gives 30.
    pitch = std::clamp(pitch + degrees, lowerLimit, upperLimit);
    pitchChanged = true;
}

void FirstPersonCharacter::OnLateUpdate() {
    // Only after input: a view that a script aims by itself is left alone.
    if (!pitchChanged) {
        return;
    }
    pitchChanged = false;
    if (GameObject* pivot = PitchPivot()) {
        // Replaces the pivot's whole local rotation, so yaw or roll set on it does not survive
        // pitch input.
        pivot->SetLocalRotation(glm::angleAxis(glm::radians(pitch), kVectorRight));
    }
}

Vector3 FirstPersonCharacter::GetForwardVector() const {
    return Flatten(Owner().Forward());
}

Vector3 FirstPersonCharacter::GetRightVector() const {
    return Flatten(Owner().Right());
}

void FirstPersonCharacter::SetPitchPivot(GameObject* pivot) {
    pitchPivot = Handle<GameObject>(pivot);
    // ApplyCrouch measures the new pivot at its next run and takes the height it finds as the
    // standing one.
    pivotKnown = false;
}

GameObject* FirstPersonCharacter::PitchPivot() const {
    if (GameObject* pivot = pitchPivot.Get()) {
        return pivot;
    }
    return FindPitchPivot();
}

GameObject* FirstPersonCharacter::FindPitchPivot() const {
    Camera* camera = Owner().GetComponentInChildren<Camera>(true);
    if (camera == nullptr) {
        return nullptr;
    }
    GameObject& cameraObject = camera->Owner();
    GameObject* parent = cameraObject.Parent();
    // A camera directly below the character pitches by itself: pitching its parent would tilt the
    // character's own object.
    return parent != nullptr && parent != &Owner() ? parent : &cameraObject;
}

void FirstPersonCharacter::Teleport(const Vector3& position) {
    Owner().SetPosition(position);
    velocity = Vector3(0.0f);
    jumping = false;
    if (CharacterController* controller = Owner().GetComponent<CharacterController>()) {
        // The ground found at the old place says nothing about the new one. The collider is synced
        // after the object has moved, since it takes its pose from there.
        controller->ClearGround();
        if (PhysicsWorld* world = GetScene().FindService<PhysicsWorld>()) {
            world->SyncCollider(*controller);
        }
    }
}

bool FirstPersonCharacter::IsGrounded() const {
    const CharacterController* controller = Owner().GetComponent<CharacterController>();
    return controller != nullptr && controller->IsGrounded();
}

CharacterController* FirstPersonCharacter::Controller() const {
    return Owner().GetComponent<CharacterController>();
}

void FirstPersonCharacter::OnCreated() {
    if (CharacterController* controller = Controller()) {
        // Has to be read before the first crouch changes the controller's height; standing up
        // returns to this value.
        standingHeight = controller->Height();
    } else {
        Log::Warning(
            "\"{}\" has a first-person character but no character controller: it will "
            "only turn",
            Owner().Name());
    }
}

void FirstPersonCharacter::ApplyCrouch(CharacterController& controller) {
    if (!pivotKnown) {
        if (GameObject* pivot = PitchPivot()) {
            pivotStandingY = pivot->LocalPosition().y;
            pivotKnown = true;
        }
    }
    const bool crouch = wantsToCrouch;
    if (crouch == crouched) {
        return;
    }
    const float crouchedHeight = std::min(settings.crouchedHeight, standingHeight);
    const float target = crouch ? crouchedHeight : standingHeight;
    if (!crouch && !controller.HasRoomToGrow(target)) {
        return;  // a low ceiling: try again next frame
    }
    // The capsule's bottom stays where it is; the view drops or rises by the same amount.
    const float change = target - controller.Height();
    Vector3 center = controller.Center();
    // Going from 1.8 to 1.0 with the centre at 0.9 moves the centre to 0.5, and the bottom stays
    // at 0.
    center.y += 0.5f * change;
    controller.SetHeight(target);
    controller.SetCenter(center);
    crouched = crouch;
    if (GameObject* pivot = PitchPivot(); pivot != nullptr && pivotKnown) {
        Vector3 local = pivot->LocalPosition();
        // Computed from the standing height each time, not from the current one, so repeated
        // crouching can't make the view drift.
        local.y = crouched ? pivotStandingY - (standingHeight - crouchedHeight) : pivotStandingY;
        pivot->SetLocalPosition(local);
    }
}

void FirstPersonCharacter::OnUpdate() {
    CharacterController* controller = Controller();
    if (controller == nullptr || !controller->IsActiveAndEnabled()) {
        return;
    }
    ApplyCrouch(*controller);
    const float dt = GetScene().GetClock().DeltaTime();
    if (dt <= 0.0f) {
        return;
    }
    const float speed = crouched ? settings.crouchSpeed : settings.walkSpeed;
    velocity.x = movementDirection.x * speed;
    velocity.z = movementDirection.z * speed;
    if (controller->IsGrounded()) {
        if (velocity.y < 0.0f) {
            velocity.y = 0.0f;
        }
        if (jumpRequested) {
            velocity.y = settings.jumpSpeed;
            jumping = true;
        }
    }
    // Spent whether or not it started a jump: a press in mid-air is not saved for the landing. The
    // early returns above leave it pending.
    jumpRequested = false;
    // Applied on the ground too, so that Move presses down a little and can find the floor again.
    velocity.y -= settings.gravity * dt;

    const std::uint8_t flags = controller->Move(velocity * dt);
    if ((flags & CharacterController::kCollidedAbove) != 0 && velocity.y > 0.0f) {
        velocity.y = 0.0f;  // bumped the head
    }
    // The controller may still report ground in the first frame of a jump; without the velocity
    // test that would end the jump at once.
    if (controller->IsGrounded() && velocity.y <= 0.0f) {
        velocity.y = 0.0f;
        jumping = false;
    }
}

}  // namespace aisle
