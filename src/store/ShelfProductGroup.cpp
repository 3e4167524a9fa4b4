#include "store/ShelfProductGroup.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/SaveStore.h"
#include "store/ProductDatabase.h"
#include "store/ProductSO.h"
#include "store/Shelf.h"
#include "store/ShelfPlace.h"
#include "store/ShelfProductHolder.h"
#include "store/StoreSaveKeys.h"
#include "store/Supermarket.h"

namespace aisle {

ShelfProductGroup::ShelfProductGroup(Settings settings)
    : productSO(settings.productSO), productHolders(std::move(settings.productHolders)) {}

void ShelfProductGroup::Init(int groupId, ShelfPlace& place) {
    id = groupId;
    shelfPlace = Handle<ShelfPlace>(place);
    Shelf* shelf = place.Shelf();
    int lastStanding = -1;
    for (std::size_t index = 0; index < productHolders.size(); ++index) {
        ShelfProductHolder* holder = productHolders[index].Get();
        if (holder != nullptr && shelf != nullptr) {
            holder->Init(static_cast<int>(index), *shelf, place, *this);
            if (holder->Product() != nullptr) {
                lastStanding = static_cast<int>(index);
            }
        }
    }
    saveProductHolderIndexKey =
        store_save_keys::FillPosition(shelf != nullptr ? shelf->ID() : 0, place.ID(), id);
    // Never past the last product that came back: a filled build's products are not saved but
    // customers' takes from them are, and the next stocking would otherwise leave the front
    // slots empty. Never below empty, whatever the file holds, so no stocking or take reaches
    // outside the group; a position that is missing or unreadable is where the products that
    // came back end.
    const auto saved = GetScene().Service<SaveStore>().LoadInt(saveProductHolderIndexKey);
    productHolderIndex = std::max(-1, std::min(saved.value_or(lastStanding), lastStanding));
}

bool ShelfProductGroup::IsThereHolderAvailable() const {
    return productHolderIndex <= SlotCount() - 1;
}

ShelfProductHolder* ShelfProductGroup::GetNextAvailabelHolder() {
    if (productHolderIndex >= SlotCount() - 1) {
        Log::Error("There is no available holders");
        return nullptr;
    }
    ++productHolderIndex;
    SaveFillPosition();
    return productHolders[static_cast<std::size_t>(productHolderIndex)].Get();
}

void ShelfProductGroup::HandleProductTaken() {
    productHolderIndex = std::max(-1, productHolderIndex - 1);
    SaveFillPosition();
}

void ShelfProductGroup::ClearAllProductHolders() {
    for (const Handle<ShelfProductHolder>& handle : productHolders) {
        if (ShelfProductHolder* holder = handle.Get()) {
            holder->Clear();
        }
        productHolderIndex = -1;
        SaveFillPosition();
    }
}

const ProductSO* ShelfProductGroup::SetRandomProducts() {
    // The count stays within the group, so a small group is simply filled; the products are of
    // the group's own type, and the fill position (and the place's lock, which the place sets to
    // the type returned) say what was placed, so customers' takes step this group back and no
    // further than empty.
    const int drawn = GetScene().GetRandom().Range(5, SlotCount());
    const int count = std::min(drawn, SlotCount());
    const aisle::ProductSO* type = productSO;
    if (type == nullptr) {
        Supermarket* store = Supermarket::Instance(GetScene());
        aisle::ProductDatabase* database = store != nullptr ? store->ProductDatabase() : nullptr;
        type = database != nullptr ? database->GetRandomProductSO() : nullptr;
    }
    if (type == nullptr || count <= 0) {
        return nullptr;
    }
    // Saved as a stocking saves its products, so a restart finds the group as filled and the
    // next stocking goes on behind the last of them.
    const Shelf* shelf = shelfPlace ? shelfPlace->Shelf() : nullptr;
    for (int index = 0; index < count; ++index) {
        if (ShelfProductHolder* holder = productHolders[static_cast<std::size_t>(index)].Get()) {
            holder->SpawnProduct(type->ProductPrefab);
            if (shelf != nullptr) {
                holder->SaveProduct(type, shelf->ID(), shelfPlace->ID(), id, index);
            }
        }
    }
    productHolderIndex = count - 1;
    SaveFillPosition();
    return type;
}

void ShelfProductGroup::SaveFillPosition() {
    GetScene().Service<SaveStore>().SaveInt(saveProductHolderIndexKey, productHolderIndex);
}

}  // namespace aisle
