#pragma once

#include "platform/core/Math.h"

namespace aisle {

class Scene;

// The store the player runs, as the game starts: the building with its entrance, the counter,
// the shelving, the lights, the camera, and the scene-wide managers.
class StoreScene {
public:
    // The store's floor is 12 m wide (x) and 16 m deep (z), centred on the origin; the entrance is
    // in the front wall, at z = -8.
    static constexpr float kHalfWidth = 6.0f;
    static constexpr float kHalfDepth = 8.0f;
    static constexpr float kWallHeight = 3.2f;
    static constexpr Vector3 kPlayerStart{1.4f, 0.0f, -6.6f};

    // Builds the scene; the created hooks of everything in it have run when this returns.
    static void Build(Scene& scene);
};

}  // namespace aisle
