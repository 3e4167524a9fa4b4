#pragma once

#include "platform/core/Math.h"

namespace aisle {

// An axis-aligned rectangle by its lowest and highest corners. The UI toolkit uses it in canvas
// units and in screen pixels, both with y up.
struct Rect {
    Vector2 min{0.0f};
    Vector2 max{0.0f};

    static Rect FromMinSize(const Vector2& min, const Vector2& size) { return {min, min + size}; }

    Vector2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    // The lowest edges belong to the rectangle and the highest do not, so two rectangles that
    // touch never both contain a point on their shared edge.
    bool Contains(const Vector2& point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};

}  // namespace aisle
