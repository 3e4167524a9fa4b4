#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace aisle {

class ProductSO;

// Every product type the store knows, in catalogue order (flour first).
class ProductDatabase : public Component {
public:
    struct Settings {
        std::vector<const ProductSO*> productsData;
    };

    ProductDatabase() = default;
    explicit ProductDatabase(Settings settings);

    const std::vector<const ProductSO*>& ProductSOs() const { return productsData; }

    // One entry drawn uniformly; nothing, with an error, when the catalogue is empty.
    const ProductSO* GetRandomProductSO();

private:
    std::vector<const ProductSO*> productsData;
};

}  // namespace aisle
