#pragma once

#include "ui/UIElement.h"

namespace aisle {

// The base of every panel of the game (HUD, settings, computer, change, language, tutorial).
class Panel : public UIElement {};

}  // namespace aisle
