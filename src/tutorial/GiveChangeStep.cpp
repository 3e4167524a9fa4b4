#include "tutorial/GiveChangeStep.h"

#include "checkout/CashMachine.h"
#include "platform/core/Scene.h"
#include "services/AnalyticEvents.h"
#include "store/Supermarket.h"

namespace aisle {
namespace {

CashMachine* Checkout(Scene& scene) {
    Supermarket* store = Supermarket::Instance(scene);
    return store != nullptr ? store->CashMachine() : nullptr;
}

}  // namespace

void GiveChangeStep::StartStep() {
    isActive = true;
    ShowHint(&TutorialPanel::GiveChange);
    CashMachine* checkout = Checkout(GetScene());
    if (checkout != nullptr) {
        checkout->OnConfirmChange.Attach(*this, &GiveChangeStep::EndStep);
        listening = true;
    }
    Report(analytic_events::kTutorialCountAndGiveChangeStart);
}

void GiveChangeStep::UpdateStep() {}

void GiveChangeStep::EndStep() {
    HideHint(&TutorialPanel::GiveChange);
    if (listening) {
        if (CashMachine* checkout = Checkout(GetScene())) {
            checkout->OnConfirmChange.Detach(*this, &GiveChangeStep::EndStep);
        }
        listening = false;
    }
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
