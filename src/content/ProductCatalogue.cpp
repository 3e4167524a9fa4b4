/*
 * Holds the fixed table of products and answers questions about it: by id, by the names of the
 * kinds derived from an id, and as the list of matching assets. The table is the single source of
 * the order, and both Find and Load walk it from the front. Entries are handed out as pointers or
 * a span into static storage, so callers may keep them for the whole run.
 */
#include "content/ProductCatalogue.h"

#include <array>

#include "content/Palette.h"
#include "content/ProductShapes.h"
#include "platform/core/AssetRegistry.h"
#include "store/ProductSO.h"

namespace aisle {

// A shelf place is 0.94 m wide and 0.36 m deep with 0.43 m of clearance (ShelvingTemplates):
// each grid leaves every product a little room on the shelf, and each box grid packs its
// products side by side. Made on first use, after the palette's colours are.
std::span<const ProductCatalogue::Entry> ProductCatalogue::Entries() {
    // Rows are filled by position, with the shelf grid before the box grid: flour has 6 x 3 x 1 =
    // 18 slots on a shelf place and 4 x 3 x 1 = 12 bags in a box. Raise the 8 with each new row.
    // Too low does not compile, and too high leaves a blank entry whose null id would break the
    // comparison in Find.
    static const std::array<Entry, 8> entries{{
        {kFlour,
         "Flour",
         "Flour Box",
         ProductShapes::Bag,
         {0.14f, 0.25f, 0.09f},
         palette::kPackWhite,
         palette::kPackRed,
         {6, 3, 1},
         {4, 3, 1}},
        {"sugar",
         "Sugar",
         "Sugar Box",
         ProductShapes::Pack,
         {0.11f, 0.17f, 0.07f},
         palette::kPackBlue,
         palette::kPackBlue,
         {7, 4, 1},
         {4, 4, 1}},
        {"milk",
         "Milk",
         "Milk Box",
         ProductShapes::Carton,
         {0.075f, 0.21f, 0.075f},
         palette::kPackWhite,
         palette::kPackWhite,
         {8, 4, 1},
         {4, 3, 1}},
        {"cereal",
         "Cereal",
         "Cereal Box",
         ProductShapes::Pack,
         {0.19f, 0.28f, 0.065f},
         palette::kPackWhite,
         palette::kPackRed,
         {4, 5, 1},
         {2, 4, 1}},
        {"canned_beans",
         "Canned Beans",
         "Canned Beans Box",
         ProductShapes::Can,
         {0.075f, 0.11f, 0.075f},
         palette::kPackCream,
         palette::kCanMetal,
         {9, 3, 2},
         {6, 4, 1}},
        {"pasta",
         "Pasta",
         "Pasta Box",
         ProductShapes::Pack,
         {0.1f, 0.22f, 0.06f},
         palette::kPackYellow,
         palette::kPackWhite,
         {8, 4, 1},
         {5, 4, 1}},
        {"juice",
         "Juice",
         "Juice Box",
         ProductShapes::Bottle,
         {0.08f, 0.24f, 0.08f},
         palette::kPackWhite,
         palette::kPackGreen,
         {8, 3, 1},
         {4, 3, 1}},
        {"coffee",
         "Coffee",
         "Coffee Box",
         ProductShapes::Jar,
         {0.095f, 0.15f, 0.095f},
         palette::kPackGold,
         palette::kPackBlack,
         {7, 3, 1},
         {3, 3, 1}},
    }};
    return entries;
}

const ProductCatalogue::Entry* ProductCatalogue::Find(std::string_view id) {
    for (const Entry& entry : Entries()) {
        // Compares the characters and not the pointers, because id is a string_view. Ids have to
        // be unique: a second row with the same id would never be found.
        if (id == entry.id) {
            return &entry;
        }
    }
    return nullptr;
}

std::string ProductCatalogue::ProductKind(std::string_view id) {
    return "product_" + std::string(id);
}

std::string ProductCatalogue::BoxKind(std::string_view id) {
    return std::string(id) + "_box";
}

std::vector<const ProductSO*> ProductCatalogue::Load(const AssetRegistry& assets) {
    std::vector<const ProductSO*> catalogue;
    for (const Entry& entry : Entries()) {
        // A skipped entry leaves no gap. Without sugar's asset, milk moves from index 2 to 1, so
        // indexes agree with Entries() only when every asset is found.
        if (const ProductSO* type = assets.Find<ProductSO>(ProductSO::kKind, entry.id)) {
            // Borrowed from the registry, not copied; the caller must not delete it.
            catalogue.push_back(type);
        }
    }
    return catalogue;
}

}  // namespace aisle
