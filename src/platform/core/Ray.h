#pragma once

#include "platform/core/Math.h"

namespace aisle {

// A half-line in the scene: what a camera looks along through a screen point, and what physics
// rays are cast along. The direction is of unit length.
struct Ray {
    Vector3 origin{0.0f};
    Vector3 direction{0.0f, 0.0f, 1.0f};

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace aisle
