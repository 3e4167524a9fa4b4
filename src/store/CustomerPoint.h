#pragma once

#include "platform/core/Component.h"

namespace aisle {

// Marks a point where a customer may stand; nothing reads it yet.
class CustomerPoint : public Component {
public:
    bool IsOccupied = false;
};

}  // namespace aisle
