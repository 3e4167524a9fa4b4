#pragma once

#include "ui/UIElement.h"

namespace aisle {

// A screen of the computer panel that the player moves to and from: the market.
class ComputerScreen : public UIElement {};

}  // namespace aisle
