/*
 * Loads one catalogue entry and derives its two prices, the box price in whole cents and the
 * customer's price in unrounded dollars.
 */
#include "store/ProductSO.h"

#include "platform/core/AssetReader.h"
#include "store/Cents.h"

namespace aisle {

std::int64_t ProductSO::GetBoxPrice() const {
    // Rounding comes before the multiplication, so 1.1f becomes 110 and twelve units 1320, in 64
    // bits.
    return ToCents(ProductPrice) * BoxProductsAmount;
}

float ProductSO::GetPriceForCustomer() const {
    return ProductPrice * profitMultiplier;
}

void ProductSO::Read(AssetReader& reader) {
    reader.Optional("Icon", Icon);
    reader.Required("ProductName", ProductName);
    reader.Required("ProductPrefab", ProductPrefab);
    reader.Required("ProductPrice", ProductPrice);
    reader.Required("BoxPrefab", BoxPrefab);
    reader.Required("BoxProductsAmount", BoxProductsAmount);
    reader.Required("profitMultiplier", profitMultiplier);
    reader.Required("Color", color);
}

}  // namespace aisle
