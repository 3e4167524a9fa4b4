#pragma once

#include "ui/UIElement.h"

namespace aisle {

// The market's products tab: the order slots of the product boxes.
class ComputerProductsSubScreen : public UIElement {};

}  // namespace aisle
