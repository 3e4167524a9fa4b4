#include "platform/physics/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace aisle {
namespace {

constexpr int kSlideIterations = 4;
constexpr float kSmallest = 1e-5f;

}  // namespace

CharacterController::CharacterController(const Settings& settings)
    : Collider(Collider::Settings{.shape = Shape::Capsule,
                                  .center = settings.center,
                                  .radius = settings.radius,
                                  .height = settings.height}),
      stepOffset(std::max(settings.stepOffset, 0.0f)),
      slopeLimit(glm::clamp(settings.slopeLimit, 0.0f, 90.0f)),
      skinWidth(std::max(settings.skinWidth, 0.0f)) {}

Vector3 CharacterController::WorldCenter() const {
    return Owner().Position() + Center();
}

// Sweeps use the capsule shrunk by the skin, so that stopping a skin short of a surface leaves the
// full capsule just touching it.
float CharacterController::SweepRadius() const {
    return std::max(Radius() - skinWidth, 0.01f);
}

float CharacterController::HalfSegment() const {
    return std::max(0.0f, 0.5f * Height() - Radius());
}

bool CharacterController::Cast(const Vector3& center, const Vector3& direction, float distance,
                               RaycastHit& hit) const {
    const PhysicsWorld* world = GetScene().FindService<PhysicsWorld>();
    if (world == nullptr || distance <= kSmallest) {
        return false;
    }
    const Vector3 half{0.0f, HalfSegment(), 0.0f};
    const QueryFilter filter{.layerMask = world->CollisionMask(Owner().Layer()),
                             .triggers = TriggerQuery::Ignore,
                             .ignore = &Owner()};
    return world->CapsuleCast(center - half, center + half, SweepRadius(), direction, distance,
                              filter, hit);
}

bool CharacterController::IsWalkable(const Vector3& normal) const {
    return normal.y >= std::cos(glm::radians(slopeLimit)) - 1e-4f;
}

// A capsule resting on the edge of a step touches it with a tilted normal, though the step's top
// is flat. A short ray down just past the edge tells a flat top from a steep slope.
bool CharacterController::StandsOn(const Vector3& center, const RaycastHit& hit) const {
    if (IsWalkable(hit.normal)) {
        return true;
    }
    if (hit.normal.y <= 0.0f) {
        return false;
    }
    Vector3 outward{hit.point.x - center.x, 0.0f, hit.point.z - center.z};
    const float length = glm::length(outward);
    if (length < kSmallest) {
        return false;
    }
    outward /= length;
    const PhysicsWorld* world = GetScene().FindService<PhysicsWorld>();
    const QueryFilter filter{.layerMask = world->CollisionMask(Owner().Layer()),
                             .triggers = TriggerQuery::Ignore,
                             .ignore = &Owner()};
    RaycastHit top;
    const Vector3 origin = hit.point + outward * 0.01f + Vector3(0.0f, 0.05f, 0.0f);
    return world->Raycast(Ray{origin, Vector3(0.0f, -1.0f, 0.0f)}, 0.1f, filter, top) &&
           IsWalkable(top.normal);
}

Vector3 CharacterController::Slide(Vector3 center, const Vector3& motion,
                                   std::uint8_t& flags) const {
    Vector3 remaining = motion;
    Vector3 firstNormal{0.0f};
    for (int iteration = 0; iteration < kSlideIterations; ++iteration) {
        const float distance = glm::length(remaining);
        if (distance <= kSmallest) {
            break;
        }
        const Vector3 direction = remaining / distance;
        RaycastHit hit;
        if (!Cast(center, direction, distance + skinWidth, hit)) {
            center += remaining;
            break;
        }
        // Closer than the skin already (a step up can leave it so), it backs off to the skin.
        const float travel = std::clamp(hit.distance - skinWidth, -skinWidth, distance);
        center += direction * travel;
        Vector3 normal = hit.normal;
        if (!IsWalkable(normal)) {
            // Walls, and slopes too steep to walk, block sideways only: no climbing them.
            flags |= kCollidedSides;
            normal.y = 0.0f;
            const float length = glm::length(normal);
            if (length < kSmallest) {
                break;
            }
            normal /= length;
        }
        Vector3 left = direction * (distance - std::max(travel, 0.0f));
        left -= normal * glm::dot(left, normal);
        if (iteration > 0 && glm::dot(left, firstNormal) < 0.0f) {
            // Into a corner: only the crease between the two surfaces is open.
            const Vector3 crease = glm::cross(firstNormal, normal);
            const float creaseLength = glm::length(crease);
            left = creaseLength > kSmallest
                       ? crease * (glm::dot(left, crease) / (creaseLength * creaseLength))
                       : Vector3(0.0f);
        }
        if (glm::dot(left, motion) <= 0.0f) {
            break;
        }
        if (iteration == 0) {
            firstNormal = normal;
        }
        remaining = left;
    }
    return center;
}

std::uint8_t CharacterController::Move(const Vector3& displacement) {
    PhysicsWorld* world = GetScene().FindService<PhysicsWorld>();
    if (!IsInWorld() || world == nullptr) {
        GetScene().WarnOnce(
            "inactive controller " + Owner().Name(),
            "\"" + Owner().Name() + "\" was moved while its controller is inactive");
        return kCollidedNone;
    }
    Vector3 start = WorldCenter();
    {
        const Vector3 half{0.0f, HalfSegment(), 0.0f};
        start += world->ComputePenetration(
            start - half, start + half, SweepRadius(),
            QueryFilter{.layerMask = world->CollisionMask(Owner().Layer()),
                        .triggers = TriggerQuery::Ignore,
                        .ignore = &Owner()});
    }
    const bool walking = glm::length(Vector3(displacement.x, 0.0f, displacement.z)) > kSmallest;
    Attempt result = Try(start, displacement, grounded && walking ? stepOffset : 0.0f);
    if (result.stepped) {
        // A step up counts only if what it stands on at the end is no higher than the step
        // offset: otherwise it was the rim of something taller, and the move goes without it.
        const float floor = start.y - HalfSegment() - Radius();
        if (result.climbed > floor + stepOffset + 0.01f) {
            result = Try(start, displacement, 0.0f);
        } else if ((result.flags & kCollidedSides) != 0 && result.center.y <= start.y + 0.01f) {
            // Blocked without climbing anything: lifted, the capsule's rounded bottom met the top
            // edge early. Walking on the level gets closer.
            const Attempt level = Try(start, displacement, 0.0f);
            auto across = [&start](const Attempt& a) {
                const Vector3 moved = a.center - start;
                return moved.x * moved.x + moved.z * moved.z;
            };
            if (across(level) >= across(result)) {
                result = level;
            }
        }
    }
    grounded = result.grounded;
    if (grounded) {
        groundNormal = result.groundNormal;
    }
    Owner().SetPosition(result.center - Center());
    world->SyncCollider(*this);
    lastFlags = result.flags;
    return result.flags;
}

CharacterController::Attempt CharacterController::Try(const Vector3& start,
                                                      const Vector3& displacement,
                                                      float stepUp) const {
    Attempt attempt;
    Vector3 center = start;
    const Vector3 up{0.0f, 1.0f, 0.0f};
    const Vector3 horizontal{displacement.x, 0.0f, displacement.z};
    const float rise = std::max(displacement.y, 0.0f);
    const float fall = std::max(-displacement.y, 0.0f);

    // Up by the step offset and by any rise, then across, then down again.
    float raised = 0.0f;
    if (stepUp + rise > kSmallest) {
        RaycastHit hit;
        raised = stepUp + rise;
        if (Cast(center, up, raised + skinWidth, hit)) {
            raised = std::clamp(hit.distance - skinWidth, 0.0f, raised);
            if (rise > 0.0f && raised < stepUp + rise - kSmallest) {
                attempt.flags |= kCollidedAbove;
            }
        }
        center += up * raised;
    }
    const float stepped = std::min(stepUp, raised);
    attempt.stepped = stepped > kSmallest;

    if (glm::length(horizontal) > kSmallest) {
        center = Slide(center, horizontal, attempt.flags);
    }

    // Coming down by the step and any fall; from the ground, as far again to keep to it on the
    // way down steps and ramps.
    const float drop = stepped + fall;
    const float snap = grounded && rise <= 0.0f ? stepOffset : 0.0f;
    attempt.climbed = -std::numeric_limits<float>::infinity();
    if (drop + snap > kSmallest) {
        RaycastHit hit;
        if (Cast(center, -up, drop + snap + skinWidth, hit)) {
            const float lowered = std::clamp(hit.distance - skinWidth, 0.0f, drop + snap);
            center -= up * lowered;
            attempt.flags |= kCollidedBelow;
            attempt.climbed = hit.point.y;
            if (StandsOn(center, hit)) {
                attempt.grounded = true;
                attempt.groundNormal = IsWalkable(hit.normal) ? hit.normal : up;
            } else if (lowered < drop) {
                // On a slope too steep to stand on: the rest of the fall slides down it.
                center = Slide(center, -up * (drop - lowered), attempt.flags);
            }
        } else {
            center -= up * drop;
        }
    }
    attempt.center = center;
    return attempt;
}

bool CharacterController::HasRoomToGrow(float newHeight) const {
    const float growth = newHeight - Height();
    if (growth <= 0.0f) {
        return true;
    }
    RaycastHit hit;
    return !Cast(WorldCenter(), Vector3(0.0f, 1.0f, 0.0f), growth + skinWidth, hit);
}

}  // namespace aisle
