#pragma once

#include <string>

namespace aisle::store_save_keys {

// Every save key of the store's stock, composed in one place: a key written by one class and read
// by another must be spelt alike. s is the shelf's id, p the place's index in its shelf, g the
// group's index in its place and h the slot's index in its group.
inline constexpr const char* kMoney = "money";

// Every box in the store or on the lot, bought, handed back or the first start's: a list of
// records, one a box.
inline constexpr const char* kBoxes = "saved_boxes";

// The product type a shelf place is locked to.
inline std::string PlaceLock(int s, int p) {
    return "productSO_shelf_" + std::to_string(s) + "_shelf_place_" + std::to_string(p);
}

// How far a slot group is filled: the index of its last filled slot, -1 when empty.
inline std::string FillPosition(int s, int p, int g) {
    return "shelf_" + std::to_string(s) + "_shelfPlace_" + std::to_string(p) + "_productGroup_" +
           std::to_string(g) + "_productHolderIndex";
}

// The product standing in one slot.
inline std::string SlotProduct(int s, int p, int g, int h) {
    return "placed_product_" + std::to_string(s) + "_" + std::to_string(p) + "_" +
           std::to_string(g) + "_" + std::to_string(h);
}

}  // namespace aisle::store_save_keys
