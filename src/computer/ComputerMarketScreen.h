#pragma once

#include <vector>

#include "computer/ComputerScreen.h"
#include "platform/core/Handle.h"

namespace aisle {

class CategoryBtn;
class ComputerFurnitureSubScreen;
class ComputerProductsSubScreen;
class FurnitureSlotUI;
class ProductSlotUI;

// The computer's market: a products tab and a furniture tab of order slots. It recolours the
// order buttons when it is shown and after each purchase (a product purchase the product slots,
// a furniture purchase the furniture slots), and lets the tutorial narrow what it sells.
//
// The product slots are the ones showing when the screen is first shown, so the products tab
// must be open then; a slot hidden at that moment is never part of the list.
class ComputerMarketScreen : public ComputerScreen {
public:
    struct Settings {
        std::vector<Handle<FurnitureSlotUI>> furnitureSlots;
        Handle<ComputerProductsSubScreen> productsSubScreen;
        Handle<ComputerFurnitureSubScreen> furnitureSubScreen;
        Handle<CategoryBtn> productsCategroyBtn;
        Handle<CategoryBtn> furnitureCategroyBtn;
    };

    ComputerMarketScreen();
    explicit ComputerMarketScreen(Settings settings);

    const std::vector<Handle<ProductSlotUI>>& ProductSlots() const { return productSlots; }
    const std::vector<Handle<FurnitureSlotUI>>& FurnitureSlots() const { return furnitureSlots; }

    void OnCreated() override;
    void OnStarted() override;
    void OnActivated() override;
    void OnDestroyed() override;

    void ShowProdustsSubScreen();
    void ShowFurnitureSubScreen();
    void UpdateProductSlotsByPrice();
    void UpdateFurnitureSlotsByPrice();

    // The tutorial's narrowing: every product slot and every furniture slot hidden, so nothing
    // but the slot shown again can be bought; ShowAllSlots ends it.
    void HideAllSlots();
    // An index outside the collected list is logged and changes nothing.
    void ShowSlot(int index);
    void ShowAllSlots();

private:
    std::vector<Handle<ProductSlotUI>> productSlots;
    std::vector<Handle<FurnitureSlotUI>> furnitureSlots;
    Handle<ComputerProductsSubScreen> productsSubScreen;
    Handle<ComputerFurnitureSubScreen> furnitureSubScreen;
    Handle<CategoryBtn> productsCategroyBtn;
    Handle<CategoryBtn> furnitureCategroyBtn;
};

}  // namespace aisle
