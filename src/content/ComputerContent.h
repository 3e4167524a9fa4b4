#pragma once

#include "platform/core/Math.h"

namespace aisle {

class Scene;

// The store's computer: a desk with a monitor, keyboard and tower against the right wall, a short
// walk from the entrance and out of the way of the customers, the counter and the shelving.
class ComputerContent {
public:
    // The desk's back stands against the right wall; the player uses it facing the wall.
    static constexpr Vector3 kDeskPosition{5.62f, 0.0f, -3.4f};
    static constexpr float kDeskYaw = 90.0f;
    // Its footprint, across (along the wall) and deep.
    static constexpr float kDeskWidth = 1.4f;
    static constexpr float kDeskDepth = 0.7f;

    static void Build(Scene& scene);
};

}  // namespace aisle
