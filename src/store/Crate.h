#pragma once

#include "platform/core/Component.h"

namespace aisle {

// Marks a crate placed in the store's scenery; nothing reads it.
class Crate : public Component {};

}  // namespace aisle
