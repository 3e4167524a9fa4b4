#include "tutorial/PlaceProductsOnShelvesStep.h"

#include "building/Construction.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "services/AnalyticEvents.h"
#include "store/Supermarket.h"
#include "tutorial/PlaceProductOnShelvesTutrorialStepUI.h"

namespace aisle {

void PlaceProductsOnShelvesStep::StartStep() {
    isActive = true;
    ShowCounterHint(true);
    if (Supermarket* store = Supermarket::Instance(GetScene())) {
        store->onProductAdded.Attach(*this, &PlaceProductsOnShelvesStep::HandleProductAdded);
        listening = true;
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

void PlaceProductsOnShelvesStep::UpdateStep() {}

void PlaceProductsOnShelvesStep::HandleProductAdded(Shelf* shelf) {
    (void)shelf;  // any shelf counts, not only the marked unit's
    ++placedProducts;
    if (TutorialPanel* panel = Panel()) {
        if (PlaceProductOnShelvesTutrorialStepUI* hint = panel->PlaceProductsOnShelves.Get()) {
            hint->UpdateCounterText(placedProducts, requiredProducts);
        }
    }
    if (placedProducts == requiredProducts) {
        EndStep();
    }
}

void PlaceProductsOnShelvesStep::EndStep() {
    if (Construction* unit = shelfConstruction.Get()) {
        unit->HideMarker();
    } else if (marked) {
        Log::Info("The shelving unit the tutorial marked is gone; there is no mark to take away");
    }
    marked = false;
    ShowCounterHint(false);
    if (listening) {
        if (Supermarket* store = Supermarket::Instance(GetScene())) {
            store->onProductAdded.Detach(*this, &PlaceProductsOnShelvesStep::HandleProductAdded);
        }
        listening = false;
    }
    RaiseEndStep();
    isActive = false;
}

void PlaceProductsOnShelvesStep::ShowCounterHint(bool shown) const {
    if (TutorialPanel* panel = Panel()) {
        if (PlaceProductOnShelvesTutrorialStepUI* hint = panel->PlaceProductsOnShelves.Get()) {
            if (shown) {
                hint->Show();
            } else {
                hint->Hide();
            }
        }
    }
}

}  // namespace aisle
