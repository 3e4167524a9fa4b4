#pragma once

#include "ui/UIElement.h"

namespace aisle {

// The computer panel's first screen, shown each time the panel opens: the way to the market and
// the close button.
class ComputerMainScreen : public UIElement {};

}  // namespace aisle
