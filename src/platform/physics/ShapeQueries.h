#pragma once

#include "platform/core/Math.h"

namespace aisle {

// A box in world space: centre, rotation and half the size along each of its own axes.
struct OrientedBox {
    Vector3 center{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 halfExtents{0.5f};
};

struct SphereVolume {
    Vector3 center{0.0f};
    float radius = 0.5f;
};

// All points within `radius` of the segment from a to b.
struct CapsuleVolume {
    Vector3 a{0.0f};
    Vector3 b{0.0f};
    float radius = 0.5f;
};

struct ShapeRayHit {
    float distance = 0.0f;
    Vector3 normal{0.0f};
};

// The exact geometry behind the physics world's rays and overlap boxes. Bullet's own queries round
// box edges by a collision margin; placing furniture and picking products need the true shapes, so
// these work on them directly and Bullet's broadphase only narrows the candidates.
class ShapeQueries {
public:
    // Shapes closer than this count as touching, and touching counts as overlapping: floats put
    // two faces that meet exactly a few ulps apart either way.
    static constexpr float kTouchTolerance = 1e-5f;

    // Where a ray (unit direction) first enters the shape within maxDistance. A ray that starts
    // inside a shape does not hit it, as picking through a zone one stands in expects.
    static bool Raycast(const OrientedBox& box, const Vector3& origin, const Vector3& direction,
                        float maxDistance, ShapeRayHit& hit);
    static bool Raycast(const SphereVolume& sphere, const Vector3& origin, const Vector3& direction,
                        float maxDistance, ShapeRayHit& hit);
    static bool Raycast(const CapsuleVolume& capsule, const Vector3& origin,
                        const Vector3& direction, float maxDistance, ShapeRayHit& hit);

    static bool Overlaps(const OrientedBox& a, const OrientedBox& b);
    static bool Overlaps(const OrientedBox& box, const SphereVolume& sphere);
    static bool Overlaps(const OrientedBox& box, const CapsuleVolume& capsule);

    // The distance from a point to the box's solid (0 inside).
    static float Distance(const OrientedBox& box, const Vector3& point);
};

}  // namespace aisle
