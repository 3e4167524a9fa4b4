#pragma once

#include "platform/core/Component.h"

namespace aisle {

// Marks one place on the checkout belt; a customer's product is put down at its pose.
class CashProductHolder : public Component {};

}  // namespace aisle
