/*
 * Turns a running number into a grid place by division and remainder.
 */
#include "ProductRows.h"

ProductRows::ProductRows(aisle::Vector3 origin, aisle::Vector3 step, int along, int levels)
    : origin(origin), step(step), along(along), levels(levels) {}

aisle::Vector3 ProductRows::Place(int index) const {
    // With 10 along and 5 levels, index 73 gives k 3, level 2, row 1.
    const int k = index % along;
    const int level = (index / along) % levels;
    const int row = index / (along * levels);
    return origin + step * aisle::Vector3(static_cast<float>(k), static_cast<float>(level),
                                          static_cast<float>(row));
}
