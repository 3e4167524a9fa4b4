#include "store/ProductSO.h"

#include "platform/core/AssetReader.h"

namespace aisle {

float ProductSO::GetBoxPrice() const {
    return ProductPrice * static_cast<float>(BoxProductsAmount);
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
