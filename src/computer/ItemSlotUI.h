#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace aisle {

class ProductSO;
class TextLabel;
class UIImage;

// An order slot of the market's products tab: it shows a product, how many come in its box and
// what the box costs, colours its order button by whether the store can pay, and buys one box a
// press. The colour is only a hint: every press makes its own money test.
class ItemSlotUI : public Component {
public:
    struct Settings {
        // Data assets live for the whole run, so the product can be held as a plain pointer.
        const aisle::ProductSO* productSO = nullptr;
        Color availableColor;
        Color unavailableColor;
        Handle<UIImage> orderBtnImg;
        Handle<TextLabel> productNameTxt;
        Handle<TextLabel> countInBoxTxt;
        Handle<TextLabel> boxPriceTxt;
        Handle<UIImage> iconImg;
    };

    ItemSlotUI();
    explicit ItemSlotUI(const Settings& settings);

    // Raised after each box this slot bought.
    CallbackList<> OnOrderProducts;

    const aisle::ProductSO* ProductSO() const { return productSO; }
    const Color& AvailableColor() const { return availableColor; }
    const Color& UnavailableColor() const { return unavailableColor; }

    // Each time the slot is shown its texts and icon are filled again, in the current language.
    void OnActivated() override;

    void UpdateSlotByPrice();
    void TryBuy();
    void Show();
    void Hide();

private:
    void Fill();

    const aisle::ProductSO* productSO;
    Color availableColor;
    Color unavailableColor;
    Handle<UIImage> orderBtnImg;
    Handle<TextLabel> productNameTxt;
    Handle<TextLabel> countInBoxTxt;
    Handle<TextLabel> boxPriceTxt;
    Handle<UIImage> iconImg;
};

}  // namespace aisle
