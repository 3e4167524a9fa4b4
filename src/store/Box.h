#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "player/PickableObject.h"

namespace aisle {

class GameObject;
class Product;
class ProductSO;

// A delivered box of one product type: carried like any pickable object, it hands its ready-made
// products out one at a time to the shelf place the player stocks.
class Box : public PickableObject {
public:
    struct Settings {
        PickableObject::Settings pickable;
        const aisle::ProductSO* productSO = nullptr;
        std::vector<Handle<Product>> products;  // in hand-out order
    };

    Box() = default;
    explicit Box(Settings settings);

    int ProductsAmount() const { return productsAmount; }
    const aisle::ProductSO* GetProductSO() const { return productSO; }
    // Every product the box was filled with, in hand-out order, handed out or not.
    const std::vector<Handle<Product>>& Products() const { return products; }

    void OnStarted() override;

    void Interact() override;
    // Moves the next product to the point and hands it out; nothing when the box is empty. A
    // box the store keeps saves what it holds now, inside the stocking's action.
    Product* PlaceProduct(GameObject& point);
    // A saved box comes back holding `left` of its products: the ones handed out before go.
    void KeepOnly(int left);

private:
    const aisle::ProductSO* productSO = nullptr;
    std::vector<Handle<Product>> products;
    int productsAmount = 0;
    int productIndex = 0;
};

}  // namespace aisle
