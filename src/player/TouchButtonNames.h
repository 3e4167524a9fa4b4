#pragma once

#include <array>

#include "platform/input/InputNames.h"

namespace aisle::touch_buttons {

// The names of the touch layout's buttons and axes as the game reads them: content names its
// TouchButtons from here and the input readers ask for the same constants. kAll is what the
// layout's kit is told to expect, so a name outside it warns once.
inline constexpr const char* kInteract = "Interact";
inline constexpr const char* kThrow = "Throw";
inline constexpr const char* kToggleBuildMode = "Toggle Build Mode";
inline constexpr const char* kDestroy = "Destroy";
inline constexpr const char* kBuild = "Build";
inline constexpr const char* kRotate = "Rotate";
inline constexpr const char* kJump = input_names::kJump;

// The stick's and the look pad's axes.
inline constexpr const char* kHorizontal = input_names::kHorizontal;
inline constexpr const char* kVertical = input_names::kVertical;
inline constexpr const char* kMouseX = input_names::kMouseX;
inline constexpr const char* kMouseY = input_names::kMouseY;

inline constexpr std::array kAll{kInteract, kThrow, kToggleBuildMode, kDestroy,  kBuild,
                                 kRotate,   kJump,  kHorizontal,      kVertical, kMouseX,
                                 kMouseY};

}  // namespace aisle::touch_buttons
