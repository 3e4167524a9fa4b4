#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class GameObject;
class Product;
class ShelfPlace;

// One level of a shelving unit that customers shop from: the point where a customer stands and
// its places. It registers with the store under an id that every save key of its stock holds.
class Shelf : public Component {
public:
    struct Settings {
        Handle<GameObject> customerPoint;
        std::vector<Handle<ShelfPlace>> shelfPlaces;  // a place's index is its id
    };

    Shelf() = default;
    explicit Shelf(Settings settings);

    int ID() const { return id; }
    GameObject* CustomerPoint() const { return _customerPoint.Get(); }
    const std::vector<Handle<ShelfPlace>>& ShelfPlaces() const { return _shelfPlaces; }
    const std::vector<Handle<Product>>& Products() const { return _products; }
    bool IsInitialized() const { return initialized; }

    void OnStarted() override;
    void OnDestroyed() override;

    // Numbers and registers the shelf and loads its stock; only the first call does anything.
    void Init();
    void AddProduct(Product& product);
    int GetProductCount() const { return static_cast<int>(_products.size()); }
    // Takes the last-added product of a random stocked place for a customer; nothing when the
    // shelf has run out.
    Product* TakeLastProductFromRandomPlace();

private:
    int TakeId() const;
    void HandleProductPlaced(Product* product);

    int id = 0;
    Handle<GameObject> _customerPoint;
    std::vector<Handle<Product>> _products;
    std::vector<Handle<ShelfPlace>> _shelfPlaces;
    std::vector<Handle<ShelfPlace>> placesWithProducts;  // rebuilt at every take
    bool initialized = false;
};

}  // namespace aisle
