#pragma once

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace aisle {

class CharacterController;
class GameObject;

// The player's legs and neck: walks its CharacterController where the input scripts point it,
// falls, jumps, crouches, and turns the view. Yaw turns the character's own object about y; pitch
// turns the pitch pivot, a child object that carries the camera, about its x axis.
//
// Movement runs every frame (OnUpdate, after the default frame order so that this frame's input
// is in), with the frame's scaled time, so the view moves smoothly whatever the display rate.
// It needs a CharacterController on the same object; without one it only turns.
class FirstPersonCharacter : public Component {
public:
    static constexpr int kFrameOrder = 100;

    struct Settings {
        float walkSpeed = 3.5f;  // metres per second
        float crouchSpeed = 1.5f;
        float gravity = 19.6f;       // metres per second squared, downwards
        float jumpSpeed = 5.0f;      // upward speed a jump starts with
        float jumpCutFactor = 0.5f;  // what StopJumping leaves of the upward speed
        float crouchedHeight = 1.0f;
        float minPitch = -80.0f;  // degrees; negative looks up
        float maxPitch = 80.0f;
    };

    FirstPersonCharacter() = default;
    explicit FirstPersonCharacter(const Settings& settings) : settings(settings) {}

    // Where to walk, in world space, kept until changed; only its ground-plane part counts and
    // its length is clamped to 1 (a joystick's half tilt walks at half speed).
    void SetMovementDirection(const Vector3& worldDirection);
    Vector3 MovementDirection() const { return movementDirection; }

    float WalkSpeed() const { return settings.walkSpeed; }
    void SetWalkSpeed(float value) { settings.walkSpeed = std::max(value, 0.0f); }
    float CrouchSpeed() const { return settings.crouchSpeed; }
    void SetCrouchSpeed(float value) { settings.crouchSpeed = std::max(value, 0.0f); }
    float Gravity() const { return settings.gravity; }
    void SetGravity(float value) { settings.gravity = value; }
    float JumpSpeed() const { return settings.jumpSpeed; }
    void SetJumpSpeed(float value) { settings.jumpSpeed = std::max(value, 0.0f); }

    // A jump starts at the next movement if the character stands on the ground then.
    void Jump() { jumpRequested = true; }
    // Releasing the jump early cuts the rise short: a tap jumps lower than a held press.
    void StopJumping();
    bool IsJumping() const { return jumping; }

    // Crouching lowers the capsule (its bottom stays put) and the view with it; standing up waits
    // until there is room above.
    void Crouch();
    void UnCrouch() { wantsToCrouch = false; }
    bool IsCrouched() const { return crouched; }

    // Turns the character about the world's up axis; positive turns right.
    void AddYawInput(float degrees);
    // Tilts the view; positive looks down, clamped to minPitch..maxPitch. The pitch pivot takes
    // the frame's sum once, after every update of the frame (OnLateUpdate), so all scripts of a
    // frame see the same view, whichever of them ran before the input.
    void AddPitchInput(float degrees);
    // The same within the given limits, in degrees; no input changes nothing.
    void AddPitchInput(float degrees, float lowerLimit, float upperLimit);
    float Pitch() const { return pitch; }
    float MinPitch() const { return settings.minPitch; }
    float MaxPitch() const { return settings.maxPitch; }

    // The character's facing, flattened onto the ground plane.
    Vector3 GetForwardVector() const;
    Vector3 GetRightVector() const;

    // The object that pitches: by default the parent of the first camera below the character.
    void SetPitchPivot(GameObject* pivot);
    GameObject* PitchPivot() const;

    // Puts the character at a position at once and stops its motion. Works while it is inactive
    // too, when it only places the object.
    void Teleport(const Vector3& position);

    Vector3 Velocity() const { return velocity; }
    bool IsGrounded() const;

    void OnCreated() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

private:
    CharacterController* Controller() const;
    GameObject* FindPitchPivot() const;
    void ApplyCrouch(CharacterController& controller);

    Settings settings;
    Vector3 movementDirection{0.0f};
    Vector3 velocity{0.0f};
    float pitch = 0.0f;
    bool pitchChanged = false;  // since the pivot last took it
    bool jumpRequested = false;
    bool jumping = false;
    bool wantsToCrouch = false;
    bool crouched = false;
    float standingHeight = 0.0f;  // the controller's height as authored
    float pivotStandingY = 0.0f;  // the pitch pivot's local height when standing
    bool pivotKnown = false;
    Handle<GameObject> pitchPivot;
};

}  // namespace aisle
