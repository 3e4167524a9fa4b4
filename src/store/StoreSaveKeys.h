#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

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

// The shelf id of a key of the stock (a lock, a fill position or a slot), as the three above
// spell them; nothing for any other key.
inline std::optional<int> ShelfOfStockKey(std::string_view key) {
    // Reads a number and the text after it from the front of `rest`.
    auto number = [](std::string_view& rest, std::string_view after) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        if (error != std::errc() || end == rest.data() || value < 0) {
            return std::nullopt;
        }
        rest.remove_prefix(static_cast<std::size_t>(end - rest.data()));
        if (!rest.starts_with(after)) {
            return std::nullopt;
        }
        rest.remove_prefix(after.size());
        return value;
    };
    // Each key is its front, then numbers, each followed by its text.
    struct Shape {
        std::string_view front;
        int numbers;
        std::string_view after[4];
    };
    constexpr Shape kShapes[] = {
        {"productSO_shelf_", 2, {"_shelf_place_", ""}},
        {"shelf_", 3, {"_shelfPlace_", "_productGroup_", "_productHolderIndex"}},
        {"placed_product_", 4, {"_", "_", "_", ""}},
    };
    for (const Shape& shape : kShapes) {
        if (!key.starts_with(shape.front)) {
            continue;
        }
        std::string_view rest = key.substr(shape.front.size());
        const std::optional<int> shelf = number(rest, shape.after[0]);
        bool whole = shelf.has_value();
        for (int part = 1; part < shape.numbers && whole; ++part) {
            whole = number(rest, shape.after[part]).has_value();
        }
        if (whole && rest.empty()) {
            return shelf;
        }
    }
    return std::nullopt;
}

}  // namespace aisle::store_save_keys
