#include "store/Shelf.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/SaveStore.h"
#include "store/Product.h"
#include "store/ShelfPlace.h"
#include "store/ShelfProductHolder.h"
#include "store/ShelvingUnit.h"
#include "store/Supermarket.h"

namespace aisle {

Shelf::Shelf(Settings settings)
    : _customerPoint(std::move(settings.customerPoint)),
      _shelfPlaces(std::move(settings.shelfPlaces)) {}

void Shelf::OnStarted() {
    Init();
}

void Shelf::OnDestroyed() {
    if (Supermarket* store = Supermarket::Instance(GetScene())) {
        store->RemoveShelf(*this);
    }
}

void Shelf::Init() {
    // The filled build initialises a new unit's shelves before they start; the start must not
    // register and number them a second time.
    if (initialized) {
        return;
    }
    initialized = true;
    Supermarket* store = Supermarket::Instance(GetScene());
    id = TakeId();
    Owner().SetName("Shelf (" + std::to_string(id) + ")");
    if (store != nullptr) {
        store->AddShelf(*this);
    }
    for (std::size_t index = 0; index < _shelfPlaces.size(); ++index) {
        if (ShelfPlace* place = _shelfPlaces[index].Get()) {
            place->Init(static_cast<int>(index), *this);
        }
    }
    for (const Handle<ShelfPlace>& handle : _shelfPlaces) {
        if (ShelfPlace* place = handle.Get()) {
            place->onProductPlaced.Attach(*this, &Shelf::HandleProductPlaced);
        }
    }
}

// A shelf of a unit is numbered from the unit's layout id and its own index in the unit, so the
// id (and every save key of its stock) stays the same across runs and removals of other units;
// while no unit has been removed this is also the order in which the shelves register. A shelf
// outside any unit takes the number of shelves registered so far.
int Shelf::TakeId() const {
    const Supermarket* store = Supermarket::Instance(GetScene());
    if (const ShelvingUnit* unit = Owner().GetComponentInParent<ShelvingUnit>()) {
        const auto& shelves = unit->Shelves();
        const int count = static_cast<int>(shelves.size());
        const int stride = store != nullptr ? store->ShelfIdStride(count) : count;
        for (std::size_t index = 0; index < shelves.size(); ++index) {
            if (shelves[index] == this) {
                return unit->ShelfId(static_cast<int>(index), stride);
            }
        }
    }
    return store != nullptr ? store->GetIDToNextShelf() : 0;
}

void Shelf::HandleProductPlaced(Product* product) {
    if (product != nullptr) {
        AddProduct(*product);
    }
}

void Shelf::AddProduct(Product& product) {
    _products.emplace_back(product);
    if (Supermarket* store = Supermarket::Instance(GetScene())) {
        store->HandleProductAdded(*this);
    }
}

Product* Shelf::TakeLastProductFromRandomPlace() {
    placesWithProducts.clear();
    for (const Handle<ShelfPlace>& handle : _shelfPlaces) {
        if (handle && handle->HasProducts()) {
            placesWithProducts.push_back(handle);
        }
    }
    if (placesWithProducts.empty()) {
        // Another customer emptied the shelf after this one chose it.
        return nullptr;
    }
    const int drawn = GetScene().GetRandom().Range(0, static_cast<int>(placesWithProducts.size()));
    ShelfPlace* place = placesWithProducts[static_cast<std::size_t>(drawn)].Get();
    placesWithProducts.clear();
    Product* product = place->GetLastProduct();
    if (product == nullptr) {
        return nullptr;
    }
    // One take is one action in the save: the slot, the fill position and the lock together.
    SaveStore::Transaction action(GetScene().Service<SaveStore>());
    if (ShelfProductHolder* slot = product->Holder()) {
        slot->Clear();
    }
    product->ClearProductHolder();
    place->HandleProductTaken(*product);
    auto it = std::find(_products.begin(), _products.end(), product);
    if (it != _products.end()) {
        _products.erase(it);
    }
    return product;
}

}  // namespace aisle
