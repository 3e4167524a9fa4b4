/*
 * Keeps one place's stock in step: the list of products in order of arrival, the locked type, and
 * the save rows written through groups and slots. Init has to run first, since it sets the shelf
 * link and the key under which the lock is saved. Stock arrives through PlaceProduct from the
 * player's box or AddSpawnedProduct from a slot, and leaves when the shelf calls GetLastProduct
 * and then HandleProductTaken.
 */
#include "store/ShelfPlace.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "audio/SoundNames.h"
#include "platform/core/AssetRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/SaveStore.h"
#include "player/Player.h"
#include "store/Box.h"
#include "store/Product.h"
#include "store/ProductSO.h"
#include "store/Shelf.h"
#include "store/ShelfProductGroup.h"
#include "store/ShelfProductHolder.h"
#include "store/StoreSaveKeys.h"

namespace aisle {
namespace {

// Null both without a player and without a carried box, so one check covers the two.
Box* CarriedBox(Scene& scene) {
    const Player* player = Player::Instance(scene);
    return player != nullptr ? player->CarriedBox<Box>() : nullptr;
}

}  // namespace

ShelfPlace::ShelfPlace(Settings settings) : productGroups(std::move(settings.productGroups)) {}

void ShelfPlace::Init(int placeId, aisle::Shelf& owner) {
    id = placeId;
    shelf = Handle<aisle::Shelf>(owner);
    // The id and shelf link must be set by now: a group reads both from the place to build its
    // save key, and its slots add their restored products to `products` before the lock is loaded
    // below.
    for (std::size_t index = 0; index < productGroups.size(); ++index) {
        if (ShelfProductGroup* group = productGroups[index].Get()) {
            group->Init(static_cast<int>(index), *this);
        }
    }
    saveProductSOKey = store_save_keys::PlaceLock(owner.ID(), id);
    Scene& scene = GetScene();
    _productSO = scene.Service<SaveStore>().LoadAsset<aisle::ProductSO>(
        saveProductSOKey, scene.Service<AssetRegistry>(), aisle::ProductSO::kKind);
    // Products that came back lock the place to their type even without a saved lock (the filled
    // build locks its places in memory only), so no second type joins them.
    if (_productSO == nullptr && !products.empty() && products.front()) {
        _productSO = products.front()->ProductSO();
    }
}

void ShelfPlace::PlaceProduct() {
    Scene& scene = GetScene();
    Box* box = CarriedBox(scene);
    if (box == nullptr) {
        return;
    }
    const aisle::ProductSO* type = box->GetProductSO();
    // A free place goes on with whatever type the box holds; a locked one compares pointers, so
    // only the same ProductSO object passes.
    if (_productSO != nullptr && type != _productSO) {
        return;
    }
    ShelfProductGroup* group = GetProductGroup(type);
    if (group == nullptr) {
        return;
    }
    if (!group->IsThereHolderAvailable() || box->ProductsAmount() < 1) {
        return;
    }
    // One stocking is one action in the save: its fill position, slot and lock commit together.
    SaveStore::Transaction action(scene.Service<SaveStore>());
    // Moves and saves the fill position before the box gives anything up, hence the step back
    // below: from 2 it goes to 3, and a null product returns it to 2.
    ShelfProductHolder* slot = group->GetNextAvailabelHolder();
    if (slot == nullptr) {
        Log::Error("There is no place to products in this shelf");
        return;
    }
    Product* product = box->PlaceProduct(slot->Owner());
    if (product == nullptr) {
        group->HandleProductTaken();  // give the slot back
        return;
    }
    products.emplace_back(*product);
    slot->SetProduct(*product);
    if (_productSO == nullptr) {
        _productSO = type;
        scene.Service<SaveStore>().SaveAsset(saveProductSOKey, type);
    }
    action.Commit();
    // Heard once the stocking is kept: a listener reading the save finds all of its rows, and
    // one whose own writes are refused loses those alone, not the stocking.
    onProductPlaced.Raise(product);
    if (AudioManager* audio = AudioManager::Instance(scene)) {
        audio->PlaySound(sound_names::kPop);
    }
}

ShelfProductGroup* ShelfPlace::GetProductGroup(const aisle::ProductSO* productSO) const {
    for (const Handle<ShelfProductGroup>& handle : productGroups) {
        ShelfProductGroup* group = handle.Get();
        if (group != nullptr && group->ProductSO() == productSO) {
            return group;
        }
    }
    Log::Error("There is no product group with this productSO");
    return nullptr;
}

// Tells the shelf directly, where PlaceProduct leaves that to onProductPlaced: Shelf::Init
// attaches its listener after initialising its places, so restored products announced that way
// would go unheard.
void ShelfPlace::AddSpawnedProduct(Product& product) {
    products.emplace_back(product);
    if (aisle::Shelf* owner = shelf.Get()) {
        owner->AddProduct(product);
    }
}

// Products are appended in slot order, on loading as on stocking, so the back one stands in the
// last filled slot.
Product* ShelfPlace::GetLastProduct() const {
    if (products.empty()) {
        Log::Warning("Нет продуктов на этой полке");
        return nullptr;
    }
    return products.back().Get();
}

// The shelf clears the slot before this call and drops the product from its own list after it.
// With two products here, the first take keeps the locked type and the second frees it.
void ShelfPlace::HandleProductTaken(Product& product) {
    auto it = std::find(products.begin(), products.end(), &product);
    if (it != products.end()) {
        products.erase(it);
    }
    if (ShelfProductGroup* group = GetProductGroup(product.ProductSO())) {
        group->HandleProductTaken();
    }
    if (products.empty()) {
        HandleEmpty();
    }
}

void ShelfPlace::HandleEmpty() {
    _productSO = nullptr;
    GetScene().Service<SaveStore>().SaveAsset(saveProductSOKey, nullptr);
}

void ShelfPlace::SetConstuction(Handle<aisle::Construction> unit) {
    construction = std::move(unit);
}

// The groups clear their slots without going through HandleProductTaken, so the lock has to be
// released here.
void ShelfPlace::ClearAllProductGroups() {
    for (const Handle<ShelfProductGroup>& handle : productGroups) {
        if (ShelfProductGroup* group = handle.Get()) {
            group->ClearAllProductHolders();
        }
    }
    HandleEmpty();
}

void ShelfPlace::SetRandomProducts() {
    if (productGroups.empty()) {
        return;
    }
    const int index = GetScene().GetRandom().Range(0, static_cast<int>(productGroups.size()));
    ShelfProductGroup* group = productGroups[static_cast<std::size_t>(index)].Get();
    if (group == nullptr) {
        return;
    }
    // The slots have already added their products to this place; a null result leaves the lock as
    // it was.
    if (const aisle::ProductSO* placed = group->SetRandomProducts()) {
        _productSO = placed;
        GetScene().Service<SaveStore>().SaveAsset(saveProductSOKey, placed);
    }
}

}  // namespace aisle
