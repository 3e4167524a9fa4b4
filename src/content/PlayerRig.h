#pragma once

#include "platform/core/Math.h"

namespace aisle {

class GameObject;
class Scene;

// The player as the store starts: the capsule that walks, the view on its pitch pivot, the hands
// point with one pose per kind of carried thing, the pointer, the building controller and the
// input scripts.
class PlayerRig {
public:
    static constexpr float kEyeHeight = 1.6f;
    // Where a carried thing sits, right of and below the view ray so it never blocks the pointer.
    static constexpr Vector3 kHandsOffset{0.45f, -0.42f, 0.95f};
    static constexpr float kThrowPower = 7.0f;

    static GameObject& Build(Scene& scene, const Vector3& position, float yawDegrees);
};

}  // namespace aisle
