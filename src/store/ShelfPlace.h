#pragma once

#include <string>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class Construction;
class Product;
class ProductSO;
class Shelf;
class ShelfProductGroup;

// One product area of a shelf: it holds one product type at a time, locked from its first
// product until it is empty again, laid out in the slot group of that type. The player stocks
// it one product per use from a carried box.
class ShelfPlace : public Component {
public:
    struct Settings {
        std::vector<Handle<ShelfProductGroup>> productGroups;  // one per product type
    };

    ShelfPlace() = default;
    explicit ShelfPlace(Settings settings);

    // Raised for each product the player places here; the shelf listens.
    CallbackList<Product*> onProductPlaced;

    int ID() const { return id; }
    const std::vector<Handle<ShelfProductGroup>>& ProductGroups() const { return productGroups; }
    // The locked type, or nothing while the place is free.
    const aisle::ProductSO* ProductSO() const { return _productSO; }
    const std::vector<Handle<Product>>& Products() const { return products; }
    aisle::Construction* Construction() const { return construction.Get(); }
    aisle::Shelf* Shelf() const { return shelf.Get(); }

    // Links the place, re-creates its saved stock and loads its lock.
    void Init(int placeId, aisle::Shelf& owner);
    // Stocks one product from the carried box, if it may.
    void PlaceProduct();
    ShelfProductGroup* GetProductGroup(const aisle::ProductSO* productSO) const;
    void AddSpawnedProduct(Product& product);
    bool HasProducts() const { return !products.empty(); }
    Product* GetLastProduct() const;
    void HandleProductTaken(Product& product);
    void HandleEmpty();
    // The unit links its places as it starts; the place only keeps the link.
    void SetConstuction(Handle<aisle::Construction> unit);
    // The unit is removed: every group is emptied in the save, and the lock saved free, so a
    // unit built later on the same ids starts unlocked.
    void ClearAllProductGroups();
    void SetRandomProducts();

private:
    int id = 0;
    std::vector<Handle<ShelfProductGroup>> productGroups;
    const aisle::ProductSO* _productSO = nullptr;
    std::vector<Handle<Product>> products;
    Handle<aisle::Construction> construction;
    Handle<aisle::Shelf> shelf;
    std::string saveProductSOKey;
};

}  // namespace aisle
