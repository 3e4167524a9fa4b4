/*
 * Runs the market screen: it switches between the products and furniture tabs, keeps the order
 * slots in step with the store's money, and narrows the choice of slots on request. Product slots
 * are collected from the children once, while furniture slots come from the settings. Orders
 * raised by the slots, and each activation of the screen, lead to the UpdateSlotByPrice calls.
 * HideAllSlots, ShowSlot and ShowAllSlots work on the same two lists.
 */
#include "computer/ComputerMarketScreen.h"

#include "computer/CategoryBtn.h"
#include "computer/ComputerFurnitureSubScreen.h"
#include "computer/ComputerProductsSubScreen.h"
#include "computer/FurnitureSlotUI.h"
#include "computer/ProductSlotUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace aisle {

ComputerMarketScreen::ComputerMarketScreen() : ComputerMarketScreen(Settings{}) {}

ComputerMarketScreen::ComputerMarketScreen(Settings settings)
    : furnitureSlots(std::move(settings.furnitureSlots)),
      productsSubScreen(std::move(settings.productsSubScreen)),
      furnitureSubScreen(std::move(settings.furnitureSubScreen)),
      productsCategroyBtn(std::move(settings.productsCategroyBtn)),
      furnitureCategroyBtn(std::move(settings.furnitureCategroyBtn)) {}

void ComputerMarketScreen::OnCreated() {
    // Depth first, showing ones only: the list is the products tab as the player first sees it.
    for (ProductSlotUI* slot : Owner().GetComponentsInChildren<ProductSlotUI>()) {
        // Handles are kept so that slots hidden later stay reachable: a fresh search would skip
        // them, and ShowAllSlots could not bring them back.
        productSlots.emplace_back(*slot);
    }
}

void ComputerMarketScreen::OnStarted() {
    for (const Handle<ProductSlotUI>& slot : productSlots) {
        if (ProductSlotUI* live = slot.Get()) {
            // An order spends money, so the other product slots have to be checked against the
            // price again, not just the one pressed.
            live->OnOrderProducts.Attach(*this, &ComputerMarketScreen::UpdateProductSlotsByPrice);
        }
    }
    for (const Handle<FurnitureSlotUI>& slot : furnitureSlots) {
        if (FurnitureSlotUI* live = slot.Get()) {
            live->OnOrderFurniture.Attach(*this,
                                          &ComputerMarketScreen::UpdateFurnitureSlotsByPrice);
        }
    }
}

void ComputerMarketScreen::OnActivated() {
    // Both lists are refreshed at each showing, so a change of money while the screen was off is
    // caught up with here.
    UpdateProductSlotsByPrice();
    UpdateFurnitureSlotsByPrice();
}

// Undoes the attachments of OnStarted, slot by slot; slots already gone are skipped. A new
// subscription there needs its match here.
void ComputerMarketScreen::OnDestroyed() {
    for (const Handle<ProductSlotUI>& slot : productSlots) {
        if (ProductSlotUI* live = slot.Get()) {
            live->OnOrderProducts.Detach(*this, &ComputerMarketScreen::UpdateProductSlotsByPrice);
        }
    }
    for (const Handle<FurnitureSlotUI>& slot : furnitureSlots) {
        if (FurnitureSlotUI* live = slot.Get()) {
            live->OnOrderFurniture.Detach(*this,
                                          &ComputerMarketScreen::UpdateFurnitureSlotsByPrice);
        }
    }
}

// Sets four things that belong together: both sub-screens and both tab colours.
// ShowFurnitureSubScreen is its mirror image, so a change to one usually needs the same in the
// other. Each part is optional and skipped when missing.
void ComputerMarketScreen::ShowProdustsSubScreen() {
    if (ComputerProductsSubScreen* products = productsSubScreen.Get()) {
        products->Show();
    }
    if (ComputerFurnitureSubScreen* furniture = furnitureSubScreen.Get()) {
        furniture->Hide();
    }
    if (CategoryBtn* tab = productsCategroyBtn.Get()) {
        tab->Active();
    }
    if (CategoryBtn* tab = furnitureCategroyBtn.Get()) {
        tab->Deactive();
    }
}

void ComputerMarketScreen::ShowFurnitureSubScreen() {
    if (ComputerFurnitureSubScreen* furniture = furnitureSubScreen.Get()) {
        furniture->Show();
    }
    if (ComputerProductsSubScreen* products = productsSubScreen.Get()) {
        products->Hide();
    }
    if (CategoryBtn* tab = furnitureCategroyBtn.Get()) {
        tab->Active();
    }
    if (CategoryBtn* tab = productsCategroyBtn.Get()) {
        tab->Deactive();
    }
}

void ComputerMarketScreen::UpdateProductSlotsByPrice() {
    for (const Handle<ProductSlotUI>& slot : productSlots) {
        if (ProductSlotUI* live = slot.Get()) {
            live->UpdateSlotByPrice();
        }
    }
}

void ComputerMarketScreen::UpdateFurnitureSlotsByPrice() {
    for (const Handle<FurnitureSlotUI>& slot : furnitureSlots) {
        if (FurnitureSlotUI* live = slot.Get()) {
            live->UpdateSlotByPrice();
        }
    }
}

// Clears the market so that ShowSlot can then offer a single product; ShowAllSlots ends that
// state.
void ComputerMarketScreen::HideAllSlots() {
    for (const Handle<ProductSlotUI>& slot : productSlots) {
        if (ProductSlotUI* live = slot.Get()) {
            live->Hide();
        }
    }
    // The furniture too: a unit bought while the tutorial waits for the flour order leaves too
    // little money for the flour.
    for (const Handle<FurnitureSlotUI>& slot : furnitureSlots) {
        if (FurnitureSlotUI* live = slot.Get()) {
            // Furniture slots are switched through their objects, product slots through Hide;
            // ShowAllSlots must use the matching call for each kind.
            live->Owner().SetActive(false);
        }
    }
}

// The index counts in the order OnCreated collected the slots. With six slots, 0 to 5 are
// accepted, while 6 or -1 is logged and changes nothing.
void ComputerMarketScreen::ShowSlot(int index) {
    // The list holds only the slots that were showing at the first showing: with the furniture
    // tab open then, it is empty, and the tutorial's first slot is not there to show.
    if (index < 0 || index >= static_cast<int>(productSlots.size())) {
        Log::Error("The market has no product slot {} to show: it holds {}", index,
                   productSlots.size());
        return;
    }
    // The cast is sound only after the range test above, as a negative index would turn into a
    // huge unsigned one.
    if (ProductSlotUI* live = productSlots[static_cast<std::size_t>(index)].Get()) {
        live->Show();
    }
}

// Shows every slot still alive in both lists, including any that were never hidden by
// HideAllSlots.
void ComputerMarketScreen::ShowAllSlots() {
    for (const Handle<ProductSlotUI>& slot : productSlots) {
        if (ProductSlotUI* live = slot.Get()) {
            live->Show();
        }
    }
    for (const Handle<FurnitureSlotUI>& slot : furnitureSlots) {
        if (FurnitureSlotUI* live = slot.Get()) {
            live->Owner().SetActive(true);
        }
    }
}

}  // namespace aisle
