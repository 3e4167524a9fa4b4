/*
 * Holds the catalogue's entries as plain pointers it does not own and draws one with the scene's
 * random source.
 */
#include "store/ProductDatabase.h"

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace aisle {

ProductDatabase::ProductDatabase(Settings settings)
    : productsData(std::move(settings.productsData)) {}

const ProductSO* ProductDatabase::GetRandomProductSO() {
    if (productsData.empty()) {
        Log::Error("The product catalogue is empty: there is no product to draw");
        return nullptr;
    }
    // Range must leave out its upper bound: three entries need an index of 0 to 2.
    const int index = GetScene().GetRandom().Range(0, static_cast<int>(productsData.size()));
    return productsData[static_cast<std::size_t>(index)];
}

}  // namespace aisle
