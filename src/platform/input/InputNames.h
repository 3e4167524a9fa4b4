#pragma once

namespace aisle::input_names {

// The named axes and buttons that the keyboard and mouse answer to (Input) and that the touch
// controls drive by default (TouchJoystick, TouchLookPad, a TouchButton of the same name). Every
// reader and writer names them from here, so the two sides cannot spell one differently.
inline constexpr const char* kHorizontal = "Horizontal";
inline constexpr const char* kVertical = "Vertical";
inline constexpr const char* kMouseX = "Mouse X";
inline constexpr const char* kMouseY = "Mouse Y";
inline constexpr const char* kJump = "Jump";

}  // namespace aisle::input_names
