#pragma once

#include "platform/core/Component.h"

namespace aisle {

// Marks a note or coin on the change tray, so the tray can find and clear it.
class ChangeMoneyObject : public Component {};

}  // namespace aisle
