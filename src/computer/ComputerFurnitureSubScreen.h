#pragma once

#include "ui/UIElement.h"

namespace aisle {

// The market's furniture tab: the order slots of the flat-packed shelving units.
class ComputerFurnitureSubScreen : public UIElement {};

}  // namespace aisle
