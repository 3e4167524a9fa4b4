#pragma once

#include "platform/core/Math.h"

// Where the benchmarks' stand-in products stand on shelving: side by side along a level, levels
// one above the other, and row behind row once the levels are full, as a stocked shelf holds
// them. Each benchmark keeps its own spacing and parent; this only counts out the places.
class ProductRows {
public:
    // `step` is the distance from one product to the next along a level (x), from one level to
    // the next (y) and from one row to the next (z).
    ProductRows(aisle::Vector3 origin, aisle::Vector3 step, int along, int levels);

    // The place of the nth product, relative to what the rows stand on.
    aisle::Vector3 Place(int index) const;

private:
    aisle::Vector3 origin;
    aisle::Vector3 step;
    int along;
    int levels;
};
