#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class Product;
class ProductSO;
class Shelf;
class ShelfPlace;
class ShelfProductGroup;

// One slot of a shelf: the point where one product stands, and the save key that keeps which
// product stands there between runs.
class ShelfProductHolder : public Component {
public:
    int ID() const { return id; }
    const aisle::ProductSO* ProductSO() const { return productSO; }
    aisle::Product* Product() const { return product.Get(); }
    const std::string& Key() const { return key; }

    // Links the slot and re-creates its saved product, if any.
    void Init(int holderId, Shelf& ownerShelf, ShelfPlace& ownerPlace,
              ShelfProductGroup& ownerGroup);
    // The product type saved for this slot, or nothing.
    const aisle::ProductSO* LoadProduct(int shelfID, int shelfPlaceID, int groupID, int holderID);
    // A product of the template at the slot's pose, handed to the place; nothing is saved.
    void SpawnProduct(const std::string& productPrefab);
    // Stocking: links slot and product and saves the product under the slot's key.
    void SetProduct(aisle::Product& stocked);
    void SaveProduct(const aisle::ProductSO* stockedType, int shelfID, int shelfPlaceID,
                     int groupID, int holderID);
    // The product left the slot: its key is deleted; the slot stays linked to its group.
    void Clear();

private:
    int id = 0;
    Handle<Shelf> shelf;
    Handle<ShelfPlace> shelfPlace;
    Handle<ShelfProductGroup> productGroup;
    const aisle::ProductSO* productSO = nullptr;
    Handle<aisle::Product> product;
    std::string key;
};

}  // namespace aisle
