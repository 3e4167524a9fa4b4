#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/physics/Collider.h"

namespace aisle {

struct RaycastHit;

// The player's body: an upright capsule that scripts move by a displacement. It slides along walls,
// climbs steps up to its step offset, keeps to the ground going down them and stops at slopes
// steeper than its slope limit. Rigid bodies neither push it nor
// are pushed by it: it stops at them as at walls.
//
// It is a collider (a capsule: rays hit it, triggers notice it entering) whose shape stays
// upright whatever its object's rotation and ignores its object's scale. It moves over Bullet
// sweeps of its capsule against the world's solid colliders on the layers its own layer collides
// with, leaving out triggers and its own object's tree.
class CharacterController : public Collider {
public:
    struct Settings {
        Vector3 center{0.0f, 0.9f, 0.0f};  // the capsule's middle above the object's origin
        float radius = 0.4f;
        float height = 1.8f;       // end to end
        float stepOffset = 0.3f;   // the highest step it walks up
        float slopeLimit = 45.0f;  // degrees: the steepest ground it stands on
        // The capsule keeps this gap to what it slides along, so that it never starts a sweep
        // already touching; the collider's surface is the capsule grown by it.
        float skinWidth = 0.02f;
    };

    // What the last Move ran into.
    enum CollisionFlags : std::uint8_t {
        kCollidedNone = 0,
        kCollidedSides = 1,
        kCollidedAbove = 2,
        kCollidedBelow = 4,
    };

    CharacterController() : CharacterController(Settings{}) {}
    explicit CharacterController(const Settings& settings);

    float StepOffset() const { return stepOffset; }
    void SetStepOffset(float value) { stepOffset = std::max(value, 0.0f); }
    float SlopeLimit() const { return slopeLimit; }
    void SetSlopeLimit(float degrees) { slopeLimit = glm::clamp(degrees, 0.0f, 90.0f); }
    float SkinWidth() const { return skinWidth; }
    void SetSkinWidth(float value) { skinWidth = std::max(value, 0.0f); }

    // Moves by a displacement in world space, colliding and sliding; returns CollisionFlags. The
    // object's position follows. Nothing moves while the controller is inactive.
    std::uint8_t Move(const Vector3& displacement);
    // Whether the last Move ended standing on walkable ground.
    bool IsGrounded() const { return grounded; }
    Vector3 GroundNormal() const { return groundNormal; }
    std::uint8_t LastCollisionFlags() const { return lastFlags; }
    // Forgets the ground: after a teleport, the next Move finds out again.
    void ClearGround() { grounded = false; }

    // Whether the capsule could grow to this height, its bottom staying where it is, without
    // running into anything.
    bool HasRoomToGrow(float newHeight) const;

private:
    // One way of making a move: where it ends and what it met.
    struct Attempt {
        Vector3 center{0.0f};
        std::uint8_t flags = kCollidedNone;
        bool grounded = false;
        Vector3 groundNormal{0.0f, 1.0f, 0.0f};
        bool stepped = false;  // it went up by part of the step offset first
        float climbed = 0.0f;  // the height of what it came down on
    };

    Attempt Try(const Vector3& start, const Vector3& displacement, float stepUp) const;
    Vector3 WorldCenter() const;
    float SweepRadius() const;
    float HalfSegment() const;
    bool Cast(const Vector3& center, const Vector3& direction, float distance,
              RaycastHit& hit) const;
    Vector3 Slide(Vector3 center, const Vector3& motion, std::uint8_t& flags) const;
    bool IsWalkable(const Vector3& normal) const;
    bool StandsOn(const Vector3& center, const RaycastHit& hit) const;

    float stepOffset;
    float slopeLimit;
    float skinWidth;
    bool grounded = false;
    Vector3 groundNormal{0.0f, 1.0f, 0.0f};
    std::uint8_t lastFlags = kCollidedNone;
};

}  // namespace aisle
