#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace aisle {

// The physical shape of an object: what rays, contacts and presses hit. A trigger reports overlaps
// instead of blocking.
class Collider : public Component {
public:
    enum class Shape { Box, Sphere, Capsule };

    Shape shape = Shape::Box;
    Vector3 center{0.0f};
    Vector3 size{1.0f};   // box
    float radius = 0.5f;  // sphere and capsule
    float height = 2.0f;  // capsule, along y
    bool isTrigger = false;
};

}  // namespace aisle
