#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class Shelf;

// A placed shelving unit as the store knows it: its number in the saved layout and the shelves
// it holds, whose ids step from that number. Building makes, places and removes units; the store
// numbers them, re-creates them from the layout and finds a shelf's unit through this alone.
class ShelvingUnit : public Component {
public:
    virtual int ID() const = 0;
    virtual void SetID(int layoutId) = 0;
    virtual const std::vector<Handle<Shelf>>& Shelves() const = 0;

    // The id of its shelf at `index`, with `stride` ids kept for each unit.
    int ShelfId(int index, int stride) const { return ID() * stride + index; }
};

}  // namespace aisle
