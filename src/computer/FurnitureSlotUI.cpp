/*
 * Fills a furniture slot's texts and icon on activation, tints its order button by what the store
 * can pay, and turns a press into a box order. Filling, tinting and buying all read the same
 * furniture asset. Activation doesn't touch the tint: it stays as it was until UpdateSlotByPrice
 * is called.
 */
#include "computer/FurnitureSlotUI.h"

#include "building/FurnitureSO.h"
#include "computer/BoxOrder.h"
#include "localization/LocalizationManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Locale.h"
#include "platform/ui/TextLabel.h"
#include "platform/ui/UIImage.h"
#include "store/Supermarket.h"
#include "ui/MoneyText.h"

namespace aisle {

FurnitureSlotUI::FurnitureSlotUI() : FurnitureSlotUI(Settings{}) {}

FurnitureSlotUI::FurnitureSlotUI(const Settings& settings)
    : furnitureSO(settings.furnitureSO),
      availableColor(settings.availableColor),
      unavailableColor(settings.unavailableColor),
      orderBtnImg(settings.orderBtnImg),
      furnitureNameTxt(settings.furnitureNameTxt),
      priceText(settings.priceText),
      iconImg(settings.iconImg) {}

void FurnitureSlotUI::OnActivated() {
    Fill();
}

void FurnitureSlotUI::Fill() {
    if (furnitureSO == nullptr) {
        Log::Error("The order slot \"{}\" has no furniture to show", Owner().Name());
        return;
    }
    if (TextLabel* name = furnitureNameTxt.Get()) {
        // A name without a text clears the label, so nothing from an earlier fill is left showing.
        name->text = LocalizationManager::Of(GetScene()).GetText(furnitureSO->Name).value_or("");
    }
    // Furniture prices are whole or simple amounts, shown without fixed decimals: "$250".
    if (TextLabel* price = priceText.Get()) {
        price->text = GeneralMoneyText(GetScene().Service<Locale>(), furnitureSO->Price);
    }
    if (UIImage* icon = iconImg.Get()) {
        icon->sprite = furnitureSO->Icon;
    }
}

void FurnitureSlotUI::UpdateSlotByPrice() {
    const Supermarket* store = Supermarket::Instance(GetScene());
    UIImage* button = orderBtnImg.Get();
    // With no store, button or furniture the old tint stays, and nothing is logged.
    if (store == nullptr || button == nullptr || furnitureSO == nullptr) {
        return;
    }
    // Tests the same cents amount that TryBuy orders with, so hint and order can't disagree about
    // the price.
    button->color =
        store->IsEnoughMoney(furnitureSO->PriceCents()) ? availableColor : unavailableColor;
}

void FurnitureSlotUI::TryBuy() {
    if (furnitureSO == nullptr) {
        Log::Error("The order slot \"{}\" has no furniture to buy", Owner().Name());
        return;
    }
    const BoxOrder::Result result =
        BoxOrder::Place(GetScene(), furnitureSO->PriceCents(), furnitureSO->Box,
                        "furniture '" + furnitureSO->Id() + "'");
    // Listeners hear only of a delivered box, and before the result is told; any other result goes
    // to Tell alone.
    if (result == BoxOrder::Result::Delivered && OnOrderFurniture.HasHandlers()) {
        OnOrderFurniture.Raise();
    }
    BoxOrder::Tell(GetScene(), result);
}

}  // namespace aisle
