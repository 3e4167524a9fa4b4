#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace aisle {

class FurnitureSO;
class TextLabel;
class UIImage;

// An order slot of the market's furniture tab: a flat-packed shelving unit and its price, the
// order button coloured by whether the store can pay, one box a press. As with products, the
// colour is only a hint and every press makes its own money test.
class FurnitureSlotUI : public Component {
public:
    struct Settings {
        // Data assets live for the whole run, so the furniture can be held as a plain pointer.
        const aisle::FurnitureSO* furnitureSO = nullptr;
        Color availableColor;
        Color unavailableColor;
        Handle<UIImage> orderBtnImg;
        Handle<TextLabel> furnitureNameTxt;
        Handle<TextLabel> priceText;
        Handle<UIImage> iconImg;
    };

    FurnitureSlotUI();
    explicit FurnitureSlotUI(const Settings& settings);

    // Raised after each box this slot bought.
    CallbackList<> OnOrderFurniture;

    const aisle::FurnitureSO* FurnitureSO() const { return furnitureSO; }
    const Color& AvailableColor() const { return availableColor; }
    const Color& UnavailableColor() const { return unavailableColor; }

    // Each time the slot is shown its texts and icon are filled again, in the current language.
    void OnActivated() override;

    void UpdateSlotByPrice();
    void TryBuy();

private:
    void Fill();

    const aisle::FurnitureSO* furnitureSO;
    Color availableColor;
    Color unavailableColor;
    Handle<UIImage> orderBtnImg;
    Handle<TextLabel> furnitureNameTxt;
    Handle<TextLabel> priceText;
    Handle<UIImage> iconImg;
};

}  // namespace aisle
