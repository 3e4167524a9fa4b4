/*
 * Runs the stocking step from two sides. Product callbacks from the supermarket drive the count
 * and end the step, while updates look at intervals for a player with nothing left to stock.
 * StartStep attaches the callback and marks a shelving unit; EndStep undoes both before it raises
 * the end.
 */
#include "tutorial/PlaceProductsOnShelvesStep.h"

#include "building/Construction.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "services/AnalyticEvents.h"
#include "store/Box.h"
#include "store/ProductSO.h"
#include "store/Supermarket.h"
#include "tutorial/PlaceProductOnShelvesTutrorialStepUI.h"

namespace aisle {

void PlaceProductsOnShelvesStep::StartStep() {
    isActive = true;
    ShowHint(&TutorialPanel::PlaceProductsOnShelves);
    if (Supermarket* store = Supermarket::Instance(GetScene())) {
        store->onProductAdded.Attach(*this, &PlaceProductsOnShelvesStep::HandleProductAdded);
    }
    shelfConstruction = GetScene().FindFirstActive<Construction>();
    marked = false;
    if (Construction* unit = shelfConstruction.Get()) {
        unit->ShowMarker();
        marked = true;
    } else {
        Log::Info("No shelving unit stands in the store to mark for the tutorial");
    }
    Report(analytic_events::kTutorialPlaceProductsOnShelvesStart);
}

void PlaceProductsOnShelvesStep::UpdateStep() {
    // Updates can come outside the step's turn; without this check a flour box could be delivered
    // during another step.
    if (!isActive) {
        return;
    }
    const double now = GetScene().GetClock().Time();
    if (now < nextCheck) {
        return;
    }
    // Counted from the current time: a check at 10.0 makes updates return early until 10.5. As
    // nextCheck begins at 0, the first update of the running step checks at once.
    nextCheck = now + kCheckSeconds;
    DeliverFlourWhenStuck();
}

void PlaceProductsOnShelvesStep::DeliverFlourWhenStuck() {
    Supermarket* store = Supermarket::Instance(GetScene());
    if (store == nullptr || flourSO == nullptr) {
        return;
    }
    // One active box with products anywhere is enough to leave the player alone. A delivered box
    // that holds products therefore also stops the next check from delivering another.
    for (const Box* box : GetScene().FindAllActive<Box>()) {
        if (box->ProductsAmount() > 0) {
            return;
        }
    }
    if (store->IsEnoughMoney(flourSO->GetBoxPrice())) {
        return;
    }
    // Binned boxes, or money spent elsewhere: without this the first run would wait here for good,
    // since customers come only once the tutorial is over.
    Log::Info(
        "Nothing is left to stock the shelves with and the money buys no box of {}: one is "
        "delivered for the tutorial",
        flourSO->Id());
    store->SpawnBox(flourSO->BoxPrefab);
}

void PlaceProductsOnShelvesStep::HandleProductAdded(Shelf* shelf) {
    (void)shelf;  // any shelf counts, not only the marked unit's
    ++placedProducts;
    if (PlaceProductOnShelvesTutrorialStepUI* hint =
            HintOf(&TutorialPanel::PlaceProductsOnShelves)) {
        hint->UpdateCounterText(placedProducts, requiredProducts);
    }
    // The callback is still attached while the count goes from 11 to 12, and EndStep then detaches
    // it, so later products are not counted.
    if (placedProducts == requiredProducts) {
        EndStep();
    }
}

void PlaceProductsOnShelvesStep::EndStep() {
    if (Construction* unit = shelfConstruction.Get()) {
        // Tells a unit that vanished after being marked from one never found at the start; only
        // the first is logged here.
        unit->HideMarker();
    } else if (marked) {
        Log::Info("The shelving unit the tutorial marked is gone; there is no mark to take away");
    }
    marked = false;
    HideHint(&TutorialPanel::PlaceProductsOnShelves);
    if (Supermarket* store = Supermarket::Instance(GetScene())) {
        store->onProductAdded.Detach(*this, &PlaceProductsOnShelvesStep::HandleProductAdded);
    }
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
