#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class ProductSO;
class ShelfPlace;
class ShelfProductHolder;

// The layout of one product type inside a shelf place: its slots in fill order, filled first to
// last and emptied last to first, with the fill position (the last filled slot) saved.
class ShelfProductGroup : public Component {
public:
    struct Settings {
        const aisle::ProductSO* productSO = nullptr;
        std::vector<Handle<ShelfProductHolder>> productHolders;  // in fill order
    };

    ShelfProductGroup() = default;
    explicit ShelfProductGroup(Settings settings);

    int ID() const { return id; }
    const aisle::ProductSO* ProductSO() const { return productSO; }
    const std::vector<Handle<ShelfProductHolder>>& ProductHolders() const { return productHolders; }
    int ProductHolderIndex() const { return productHolderIndex; }

    // Links the slots (which re-create their saved products), then loads the fill position.
    void Init(int groupId, ShelfPlace& place);
    bool IsThereHolderAvailable() const;
    // The next slot, the fill position moved onto it and saved; nothing when the group is full.
    ShelfProductHolder* GetNextAvailabelHolder();
    void HandleProductTaken();
    // The unit is removed: every slot's saved product goes and the group is saved empty.
    void ClearAllProductHolders();
    // The developer's filled build: products of the group's type in its first slots, saved
    // nowhere. Returns the type placed, or nothing.
    const aisle::ProductSO* SetRandomProducts();

private:
    int SlotCount() const { return static_cast<int>(productHolders.size()); }
    void SaveFillPosition();

    int id = 0;
    const aisle::ProductSO* productSO = nullptr;
    std::vector<Handle<ShelfProductHolder>> productHolders;
    int productHolderIndex = -1;
    Handle<ShelfPlace> shelfPlace;
    std::string saveProductHolderIndexKey;
};

}  // namespace aisle
