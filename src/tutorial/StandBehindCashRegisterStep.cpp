/*
 * Marks the register and waits for its OnStartCheckOut callback, which runs EndStep directly. The
 * start is reported before anything else, so it is recorded even when the step ends at once.
 */
#include "tutorial/StandBehindCashRegisterStep.h"

#include "checkout/CashMachine.h"
#include "checkout/CashRegister.h"
#include "services/AnalyticEvents.h"

namespace aisle {
void StandBehindCashRegisterStep::StartStep() {
    isActive = true;
    Report(analytic_events::kTutorialStandBehindCashRegisterStart);
    CashMachine* checkout = Checkout();
    if (checkout != nullptr && checkout->IsPlayerWorking()) {
        EndStep();
        return;
    }
    ShowHint(&TutorialPanel::StandBehindCashRegister);
    if (checkout != nullptr) {
        if (CashRegister* registerObject = checkout->CashRegisterObject()) {
            registerObject->ShowMarker();
        }
        checkout->OnStartCheckOut.Attach(*this, &StandBehindCashRegisterStep::EndStep);
    }
}

void StandBehindCashRegisterStep::UpdateStep() {}

void StandBehindCashRegisterStep::EndStep() {
    // A player already serving brings control here with no hint, marker or callback set up, so the
    // hiding and detaching below must also work when there is nothing to undo.
    CashMachine* checkout = Checkout();
    if (checkout != nullptr) {
        if (CashRegister* registerObject = checkout->CashRegisterObject()) {
            registerObject->HideMarker();
        }
        checkout->OnStartCheckOut.Detach(*this, &StandBehindCashRegisterStep::EndStep);
    }
    HideHint(&TutorialPanel::StandBehindCashRegister);
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
