#include "tutorial/LeaveCashRegisterStep.h"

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

void LeaveCashRegisterStep::StartStep() {
    isActive = true;
    ShowHint(&TutorialPanel::LeaveCashregister);
    CashMachine* checkout = Checkout(GetScene());
    // The player already away from the register: there is nothing left to leave.
    if (checkout != nullptr && !checkout->IsPlayerWorking()) {
        Report(analytic_events::kTutorialLeaveCashRegisterStart);
        EndStep();
        return;
    }
    if (checkout != nullptr) {
        checkout->OnStopCheckOut.Attach(*this, &LeaveCashRegisterStep::EndStep);
        listening = true;
    }
    Report(analytic_events::kTutorialLeaveCashRegisterStart);
}

void LeaveCashRegisterStep::UpdateStep() {}

void LeaveCashRegisterStep::EndStep() {
    HideHint(&TutorialPanel::LeaveCashregister);
    if (listening) {
        if (CashMachine* checkout = Checkout(GetScene())) {
            checkout->OnStopCheckOut.Detach(*this, &LeaveCashRegisterStep::EndStep);
        }
        listening = false;
    }
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
