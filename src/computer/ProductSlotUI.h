#pragma once

#include "computer/ItemSlotUI.h"

namespace aisle {

// The kind of order slot the market screen collects as its product list.
class ProductSlotUI : public ItemSlotUI {
public:
    using ItemSlotUI::ItemSlotUI;
};

}  // namespace aisle
