/*
 * Tests rays and overlaps against boxes, spheres and capsules with plain geometry, keeping no
 * state between calls. The Raycast overloads share one contract: an origin inside or on the shape
 * is a miss, the entry must lie between 0 and maxDistance, and `hit` is written only on success.
 * Directions must have unit length, because the sphere and capsule equations leave out the
 * direction's squared length. The overlap tests count gaps up to kTouchTolerance as contact, and
 * those for round shapes rest on Distance from the box.
 */
#include "platform/physics/ShapeQueries.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace aisle {
namespace {

bool RaySphereEntry(const Vector3& center, float radius, const Vector3& origin,
                    const Vector3& direction, float& distance) {
    // Solves the quadratic for the smaller root, which is negative when the entry lies behind the
    // origin, so callers check the sign. Centre (0, 0, 5), radius 1 and a ray from zero along z
    // give b = -5, c = 24, discriminant 1 and distance 4.
    const Vector3 offset = origin - center;
    const float b = glm::dot(offset, direction);
    const float c = glm::dot(offset, offset) - radius * radius;
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) {
        return false;
    }
    distance = -b - std::sqrt(discriminant);
    return true;
}

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& point) {
    const Vector3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // Coinciding end points make the capsule a sphere; returning here avoids dividing by zero.
    if (lengthSquared <= 0.0f) {
        return a;
    }
    const float t = std::clamp(glm::dot(point - a, ab) / lengthSquared, 0.0f, 1.0f);
    return a + ab * t;
}

}  // namespace

bool ShapeQueries::Raycast(const OrientedBox& box, const Vector3& origin, const Vector3& direction,
                           float maxDistance, ShapeRayHit& hit) {
    const Quaternion toLocal = glm::inverse(box.rotation);
    const Vector3 o = toLocal * (origin - box.center);
    const Vector3 d = toLocal * direction;
    const Vector3& h = box.halfExtents;
    if (std::abs(o.x) <= h.x && std::abs(o.y) <= h.y && std::abs(o.z) <= h.z) {
        return false;
    }
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces has no crossing to divide for: it either misses
        // outright or leaves the range to the other axes.
        if (std::abs(d[axis]) < 1e-12f) {
            if (std::abs(o[axis]) > h[axis]) {
                return false;
            }
            continue;
        }
        // With h = 1, o = 3 and d = -1 this gives t0 = 4 and t1 = 2, so the swap puts the entry
        // first.
        float t0 = (-h[axis] - o[axis]) / d[axis];
        float t1 = (h[axis] - o[axis]) / d[axis];
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        if (t0 > enter) {
            enter = t0;
            enterAxis = axis;
        }
        leave = std::min(leave, t1);
    }
    // The ray is inside the box once it has entered all three slabs and left none, hence the
    // latest entry against the earliest exit. A negative entry means the box is behind.
    if (enterAxis < 0 || enter > leave || enter < 0.0f || enter > maxDistance) {
        return false;
    }
    Vector3 normal{0.0f};
    normal[enterAxis] = d[enterAxis] > 0.0f ? -1.0f : 1.0f;
    hit.distance = enter;
    hit.normal = box.rotation * normal;
    return true;
}

bool ShapeQueries::Raycast(const SphereVolume& sphere, const Vector3& origin,
                           const Vector3& direction, float maxDistance, ShapeRayHit& hit) {
    const Vector3 offset = origin - sphere.center;
    if (glm::dot(offset, offset) <= sphere.radius * sphere.radius) {
        return false;
    }
    float distance = 0.0f;
    if (!RaySphereEntry(sphere.center, sphere.radius, origin, direction, distance) ||
        distance < 0.0f || distance > maxDistance) {
        return false;
    }
    hit.distance = distance;
    hit.normal = glm::normalize(origin + direction * distance - sphere.center);
    return true;
}

bool ShapeQueries::Raycast(const CapsuleVolume& capsule, const Vector3& origin,
                           const Vector3& direction, float maxDistance, ShapeRayHit& hit) {
    const float r = capsule.radius;
    const Vector3 nearest = ClosestOnSegment(capsule.a, capsule.b, origin);
    if (glm::dot(origin - nearest, origin - nearest) <= r * r) {
        return false;
    }
    // The capsule is a cylinder's side and two end spheres; the ray enters it where it first
    // enters any of them.
    float best = std::numeric_limits<float>::infinity();
    const Vector3 axis = capsule.b - capsule.a;
    const float axisLengthSquared = glm::dot(axis, axis);
    if (axisLengthSquared > 1e-12f) {
        const Vector3 oa = origin - capsule.a;
        const float axisDotDir = glm::dot(axis, direction);
        const float axisDotOa = glm::dot(axis, oa);
        // Squared distance from the axis line, multiplied by the axis length squared to avoid a
        // division; qb is half the linear term. For a = (0, 0, 0), b = (0, 2, 0), r = 0.5 and a
        // ray from (-3, 1, 0) along x: qa = 4, qb = -12, qc = 35, so t = (12 - 2) / 4 = 2.5.
        const float qa = axisLengthSquared - axisDotDir * axisDotDir;
        const float qb = axisLengthSquared * glm::dot(oa, direction) - axisDotOa * axisDotDir;
        const float qc = axisLengthSquared * glm::dot(oa, oa) - axisDotOa * axisDotOa -
                         r * r * axisLengthSquared;
        const float discriminant = qb * qb - qa * qc;
        if (qa > 1e-12f && discriminant >= 0.0f) {
            const float t = (-qb - std::sqrt(discriminant)) / qa;
            const float along = axisDotOa + t * axisDotDir;
            // The quadratic describes an endless cylinder; a hit past either end is left to the
            // end spheres.
            if (t >= 0.0f && along >= 0.0f && along <= axisLengthSquared) {
                best = t;
            }
        }
    }
    for (const Vector3& end : {capsule.a, capsule.b}) {
        float t = 0.0f;
        if (RaySphereEntry(end, r, origin, direction, t) && t >= 0.0f && t < best) {
            best = t;
        }
    }
    if (best > maxDistance) {
        return false;
    }
    const Vector3 point = origin + direction * best;
    hit.distance = best;
    hit.normal = glm::normalize(point - ClosestOnSegment(capsule.a, capsule.b, point));
    return true;
}

bool ShapeQueries::Overlaps(const OrientedBox& a, const OrientedBox& b) {
    // Separating axes: the three face normals of each box and the nine edge-pair crossings.
    const glm::mat3 ra = glm::mat3_cast(a.rotation);
    const glm::mat3 rb = glm::mat3_cast(b.rotation);
    const Vector3 offset = b.center - a.center;
    auto separated = [&](Vector3 axis) {
        const float length = glm::length(axis);
        if (length < 1e-6f) {
            return false;  // parallel edges: a face axis already covers this direction
        }
        axis /= length;
        float extentA = 0.0f;
        float extentB = 0.0f;
        for (int i = 0; i < 3; ++i) {
            extentA += a.halfExtents[i] * std::abs(glm::dot(ra[i], axis));
            extentB += b.halfExtents[i] * std::abs(glm::dot(rb[i], axis));
        }
        // Two aligned boxes of half extent 0.5 with centres 1.2 apart along x leave a gap of 0.2;
        // at 1.0 apart the result is 0, faces just meeting.
        return std::abs(glm::dot(offset, axis)) - (extentA + extentB) > kTouchTolerance;
    };
    for (int i = 0; i < 3; ++i) {
        if (separated(ra[i]) || separated(rb[i])) {
            return false;
        }
    }
    // Without these axes, boxes that pass each other edge to edge with a gap would be reported as
    // overlapping.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (separated(glm::cross(ra[i], rb[j]))) {
                return false;
            }
        }
    }
    return true;
}

float ShapeQueries::Distance(const OrientedBox& box, const Vector3& point) {
    const Vector3 local = glm::inverse(box.rotation) * (point - box.center);
    // Inside the box this is zero. With half extents of 1, the local point (4, 5, 0) gives (3, 4,
    // 0), a distance of 5.
    const Vector3 outside = glm::max(glm::abs(local) - box.halfExtents, Vector3(0.0f));
    return glm::length(outside);
}

bool ShapeQueries::Overlaps(const OrientedBox& box, const SphereVolume& sphere) {
    return Distance(box, sphere.center) - sphere.radius <= kTouchTolerance;
}

bool ShapeQueries::Overlaps(const OrientedBox& box, const CapsuleVolume& capsule) {
    // The distance from the box to a point moving along the segment is convex in the point's
    // parameter, so a golden-section search finds its least value.
    auto at = [&](float t) { return Distance(box, capsule.a + (capsule.b - capsule.a) * t); };
    constexpr float kInverseGolden = 0.6180339887f;
    float lo = 0.0f;
    float hi = 1.0f;
    float x1 = hi - kInverseGolden * (hi - lo);
    float x2 = lo + kInverseGolden * (hi - lo);
    float f1 = at(x1);
    float f2 = at(x2);
    for (int i = 0; i < 48; ++i) {
        // One old sample is reused each round, since 0.618 * 0.618 = 0.382: when hi drops to
        // 0.618, the old x1 at 0.382 is the new x2. It must be copied before x1 is overwritten.
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kInverseGolden * (hi - lo);
            f1 = at(x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kInverseGolden * (hi - lo);
            f2 = at(x2);
        }
    }
    // The search only closes in on the ends, so they are sampled themselves, or a touch at an end
    // point could come out slightly too far.
    const float least = std::min({at(0.0f), at(1.0f), f1, f2});
    return least - capsule.radius <= kTouchTolerance;
}

}  // namespace aisle
