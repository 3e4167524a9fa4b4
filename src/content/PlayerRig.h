#pragma once

#include "platform/core/Math.h"

namespace aisle {

class GameObject;
class PlayerInteract;
class Scene;
class TouchController;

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
    // The HUD's name line follows the pointer, in the player's language (done by Build).
    static void ShowPointedName(PlayerInteract& pointer);
    // The developer's debug line on the HUD says "Touch" for each touch that begins.
    static void ShowTouches(TouchController& touches);
};

}  // namespace aisle
