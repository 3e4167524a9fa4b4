#pragma once

#include "player/PickableObject.h"

namespace aisle {

// A boxed shelving unit: carried like any pickable object; carrying one lets the player enter
// building mode and turn it into a unit.
class BoxShelf : public PickableObject {
public:
    using PickableObject::PickableObject;
};

}  // namespace aisle
