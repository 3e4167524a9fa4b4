/*
 * Ties one product to one slot and one save row. On loading, Init reads the row and SpawnProduct
 * re-creates the product and passes it to the place; on stocking, SetProduct links a product that
 * already exists and writes the row. Clear deletes the row when the product is taken or the unit
 * is removed.
 */
#include "store/ShelfProductHolder.h"

#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/SaveStore.h"
#include "store/Product.h"
#include "store/ProductSO.h"
#include "store/Shelf.h"
#include "store/ShelfPlace.h"
#include "store/ShelfProductGroup.h"
#include "store/StoreSaveKeys.h"

namespace aisle {

void ShelfProductHolder::Init(int holderId, Shelf& ownerShelf, ShelfPlace& ownerPlace,
                              ShelfProductGroup& ownerGroup) {
    id = holderId;
    shelf = Handle<Shelf>(ownerShelf);
    shelfPlace = Handle<ShelfPlace>(ownerPlace);
    productGroup = Handle<ShelfProductGroup>(ownerGroup);
    // The links above come first because SpawnProduct reaches the place through them.
    const aisle::ProductSO* saved =
        LoadProduct(ownerShelf.ID(), ownerPlace.ID(), ownerGroup.ID(), id);
    if (saved != nullptr && ownerGroup.ProductSO() != nullptr && saved != ownerGroup.ProductSO()) {
        // A group holds its own type alone; a stranger in its slots would be stocked beside.
        Log::Warning("Save key \"{}\" holds {}, not the {} its slot group holds; left out", key,
                     saved->Id(), ownerGroup.ProductSO()->Id());
        return;
    }
    if (saved != nullptr) {
        SpawnProduct(saved->ProductPrefab);
    }
}

const ProductSO* ShelfProductHolder::LoadProduct(int shelfID, int shelfPlaceID, int groupID,
                                                 int holderID) {
    // Composed on the first load and then reused: shelf 3, place 1, group 0, slot 4 give
    // "placed_product_3_1_0_4".
    if (key.empty()) {
        key = store_save_keys::SlotProduct(shelfID, shelfPlaceID, groupID, holderID);
    }
    Scene& scene = GetScene();
    return scene.Service<SaveStore>().LoadAsset<aisle::ProductSO>(
        key, scene.Service<AssetRegistry>(), aisle::ProductSO::kKind);
}

void ShelfProductHolder::SpawnProduct(const std::string& productPrefab) {
    GameObject* made =
        GetScene().Instantiate(productPrefab, Owner().Position(), Owner().Rotation(), &Owner());
    aisle::Product* spawned = made != nullptr ? made->GetComponent<aisle::Product>() : nullptr;
    if (spawned == nullptr) {
        Log::Error("Slot '{}' cannot re-create a product from template '{}'", Owner().Name(),
                   productPrefab);
        // An object without a Product component is destroyed again, so nothing stands in the slot
        // that the place does not count.
        if (made != nullptr) {
            GetScene().Destroy(*made);
        }
        return;
    }
    product = Handle<aisle::Product>(*spawned);
    productSO = spawned->ProductSO();
    spawned->SetProductHolder(*this);
    // The place adds the product to its own list and to the shelf's, so customers can take it like
    // a stocked one.
    if (ShelfPlace* place = shelfPlace.Get()) {
        place->AddSpawnedProduct(*spawned);
    }
}

void ShelfProductHolder::SetProduct(aisle::Product& stocked) {
    product = Handle<aisle::Product>(stocked);
    productSO = stocked.ProductSO();
    stocked.SetProductHolder(*this);
    const Shelf* ownerShelf = shelf.Get();
    const ShelfPlace* ownerPlace = shelfPlace.Get();
    const ShelfProductGroup* ownerGroup = productGroup.Get();
    // The row's key needs the ids of all three owners; a slot not yet linked by Init keeps the
    // product in memory only.
    if (ownerShelf != nullptr && ownerPlace != nullptr && ownerGroup != nullptr) {
        SaveProduct(productSO, ownerShelf->ID(), ownerPlace->ID(), ownerGroup->ID(), id);
    }
}

void ShelfProductHolder::SaveProduct(const aisle::ProductSO* stockedType, int shelfID,
                                     int shelfPlaceID, int groupID, int holderID) {
    // Rebuilt from the ids, so saving needs no earlier load, and Clear later deletes this same
    // key.
    key = store_save_keys::SlotProduct(shelfID, shelfPlaceID, groupID, holderID);
    GetScene().Service<SaveStore>().SaveAsset(key, stockedType);
}

void ShelfProductHolder::Clear() {
    if (!key.empty()) {
        GetScene().Service<SaveStore>().DeleteKey(key);
    }
    productSO = nullptr;
}

}  // namespace aisle
