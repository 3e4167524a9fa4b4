#pragma once

#include <cstdint>
#include <string>

#include "platform/core/DataAsset.h"
#include "platform/core/Math.h"

namespace aisle {

// One product type of the store's catalogue: what a shelf slot, a box and a customer's basket
// hold. Two products are of one type when they refer to the same entry.
class ProductSO : public DataAsset {
public:
    static constexpr const char* kKind = "ProductSO";

    std::string Icon;           // sprite of the order slot and the customer's debug canvas
    std::string ProductName;    // text key of the product's name
    std::string ProductPrefab;  // template of one product object
    float ProductPrice = 0.0f;  // unit cost in dollars
    std::string BoxPrefab;      // template of the box it is delivered in
    int BoxProductsAmount = 0;
    float profitMultiplier = 1.0f;        // sale price per unit = ProductPrice x profitMultiplier
    Color color{1.0f, 1.0f, 1.0f, 1.0f};  // the colour its templates are drawn in

    // What the computer charges for one box, in cents: the unit cost to the cent times the count,
    // so a box of 12 at $1.10 is exactly $13.20.
    std::int64_t GetBoxPrice() const;
    // What one unit adds to a sale's total.
    float GetPriceForCustomer() const;

    void Read(AssetReader& reader) override;
};

}  // namespace aisle
