/*
 * Ends the step through the register's OnStopCheckOut callback, or at once from StartStep when the
 * player is not working there; both ways go through EndStep, which takes down the hint and the
 * callback.
 */
#include "tutorial/LeaveCashRegisterStep.h"

#include "checkout/CashMachine.h"
#include "services/AnalyticEvents.h"

namespace aisle {
void LeaveCashRegisterStep::StartStep() {
    isActive = true;
    ShowHint(&TutorialPanel::LeaveCashregister);
    CashMachine* checkout = Checkout();
    // The player already away from the register: there is nothing left to leave.
    if (checkout != nullptr && !checkout->IsPlayerWorking()) {
        // This path returns before the report at the bottom, so the start is reported here, ahead
        // of the end.
        Report(analytic_events::kTutorialLeaveCashRegisterStart);
        EndStep();
        return;
    }
    if (checkout != nullptr) {
        checkout->OnStopCheckOut.Attach(*this, &LeaveCashRegisterStep::EndStep);
    }
    Report(analytic_events::kTutorialLeaveCashRegisterStart);
}

void LeaveCashRegisterStep::UpdateStep() {}

void LeaveCashRegisterStep::EndStep() {
    HideHint(&TutorialPanel::LeaveCashregister);
    if (CashMachine* checkout = Checkout()) {
        checkout->OnStopCheckOut.Detach(*this, &LeaveCashRegisterStep::EndStep);
    }
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
