/*
 * Fills a product slot's texts and icon on activation, tints its order button by what the store
 * can pay, and turns a press into an order for one box. Showing, tinting and buying each ask the
 * product for its box price again, so no copy of it is kept here that could go stale. The tint
 * changes only through UpdateSlotByPrice.
 */
#include "computer/ItemSlotUI.h"

#include <string>

#include "computer/BoxOrder.h"
#include "localization/LocalizationManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Locale.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "store/Cents.h"
#include "store/ProductSO.h"
#include "store/Supermarket.h"
#include "ui/MoneyText.h"

namespace aisle {
namespace {

// A label that is no longer there is skipped, so a slot lacking one text still gets the others.
void SetText(const Handle<TextLabel>& label, std::string text) {
    if (TextLabel* live = label.Get()) {
        live->text = std::move(text);
    }
}

}  // namespace

ItemSlotUI::ItemSlotUI() : ItemSlotUI(Settings{}) {}

ItemSlotUI::ItemSlotUI(const Settings& settings)
    : productSO(settings.productSO),
      availableColor(settings.availableColor),
      unavailableColor(settings.unavailableColor),
      orderBtnImg(settings.orderBtnImg),
      productNameTxt(settings.productNameTxt),
      countInBoxTxt(settings.countInBoxTxt),
      boxPriceTxt(settings.boxPriceTxt),
      iconImg(settings.iconImg) {}

void ItemSlotUI::OnActivated() {
    Fill();
}

void ItemSlotUI::Fill() {
    if (productSO == nullptr) {
        Log::Error("The order slot \"{}\" has no product to show", Owner().Name());
        return;
    }
    SetText(productNameTxt,
            LocalizationManager::Of(GetScene()).GetText(productSO->ProductName).value_or(""));
    if (UIImage* icon = iconImg.Get()) {
        icon->sprite = productSO->Icon;
    }
    // The box price is held in cents and formatted in dollars: 1250 is passed on as 12.5.
    SetText(boxPriceTxt,
            MoneyText(GetScene().Service<Locale>(), CentsToDollars(productSO->GetBoxPrice())));
    SetText(countInBoxTxt, std::to_string(productSO->BoxProductsAmount));
}

void ItemSlotUI::UpdateSlotByPrice() {
    const Supermarket* store = Supermarket::Instance(GetScene());
    UIImage* button = orderBtnImg.Get();
    if (store == nullptr || button == nullptr || productSO == nullptr) {
        return;
    }
    // Money is compared in cents, without the conversion used for the label.
    button->color =
        store->IsEnoughMoney(productSO->GetBoxPrice()) ? availableColor : unavailableColor;
}

void ItemSlotUI::TryBuy() {
    if (productSO == nullptr) {
        Log::Error("The order slot \"{}\" has no product to buy", Owner().Name());
        return;
    }
    const BoxOrder::Result result =
        BoxOrder::Place(GetScene(), productSO->GetBoxPrice(), productSO->BoxPrefab,
                        "product '" + productSO->Id() + "'");
    // Raised only once the box is delivered, and before the player is told the result.
    if (result == BoxOrder::Result::Delivered && OnOrderProducts.HasHandlers()) {
        OnOrderProducts.Raise();
    }
    BoxOrder::Tell(GetScene(), result);
}

// Switches the slot's whole object, not just this component, so its texts and button come and go
// together.
void ItemSlotUI::Show() {
    Owner().SetActive(true);
}

void ItemSlotUI::Hide() {
    Owner().SetActive(false);
}

}  // namespace aisle
