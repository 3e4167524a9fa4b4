#include "tutorial/TapOnMoneyStep.h"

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

void TapOnMoneyStep::StartStep() {
    isActive = true;
    ShowHint(&TutorialPanel::TapOnMoney);
    CashMachine* checkout = Checkout(GetScene());
    // The money already taken: there is none left to take.
    if (checkout != nullptr && checkout->Customer() != nullptr &&
        checkout->ReceivedMoney() > 0.0f) {
        Report(analytic_events::kTutorialTapOnMoneyStart);
        EndStep();
        return;
    }
    if (checkout != nullptr) {
        checkout->OnMoneyTake.Attach(*this, &TapOnMoneyStep::EndStep);
        listening = true;
    }
    Report(analytic_events::kTutorialTapOnMoneyStart);
}

void TapOnMoneyStep::UpdateStep() {}

void TapOnMoneyStep::EndStep() {
    HideHint(&TutorialPanel::TapOnMoney);
    if (listening) {
        if (CashMachine* checkout = Checkout(GetScene())) {
            checkout->OnMoneyTake.Detach(*this, &TapOnMoneyStep::EndStep);
        }
        listening = false;
    }
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
