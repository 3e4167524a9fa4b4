#pragma once

#include "platform/core/Math.h"

namespace aisle {

class TemplateRegistry;

// The shelving unit customers shop from and the flat box it is carried in.
//
// The unit is two-sided, 2 m long (x) and 0.8 m deep (z), with three levels on each side; its
// shelves are the front side's (facing -z) bottom to top, then the back side's. The number of
// shelves is fixed: a shelf's id, which every save key of its stock holds, is the unit's id times
// kShelvesPerUnit plus the shelf's index. Each shelf has two places side by side; each place has
// one slot group for every product of the catalogue and a trigger the player aims at.
class ShelvingTemplates {
public:
    static constexpr int kSides = 2;
    static constexpr int kLevels = 3;
    static constexpr int kShelvesPerUnit = kSides * kLevels;
    static constexpr int kPlacesPerShelf = 2;
    static constexpr Vector3 kUnitSize{2.0f, 1.6f, 0.8f};
    // What one place holds its products in: width, clear height, depth.
    static constexpr Vector3 kPlaceSize{0.94f, 0.43f, 0.36f};

    static void RegisterAll(TemplateRegistry& registry);
};

}  // namespace aisle
