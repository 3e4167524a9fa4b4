#pragma once

namespace aisle {

class Scene;

// Whether this frame's game input comes from the on-screen touch controls rather than the keyboard
// and mouse: always on a mobile platform, otherwise when the scene's Game asks for touch controls.
// A scene without a Game reads as keyboard and mouse, with one warning.
bool IsTouchInputSource(Scene& scene);

}  // namespace aisle
