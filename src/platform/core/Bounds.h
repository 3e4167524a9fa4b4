#pragma once

#include "platform/core/Math.h"

namespace aisle {

// A box in world space, lined up with the axes: what a drawn shape takes up, or the part of the
// store a change touched (a shelving unit placed or removed).
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};  // half the size

    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
};

}  // namespace aisle
