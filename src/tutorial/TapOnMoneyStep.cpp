/*
 * Shows the money hint and ends on the register's OnMoneyTake callback, or within StartStep if a
 * customer is present and the money received is already above zero.
 */
#include "tutorial/TapOnMoneyStep.h"

#include "checkout/CashMachine.h"
#include "services/AnalyticEvents.h"

namespace aisle {
void TapOnMoneyStep::StartStep() {
    isActive = true;
    ShowHint(&TutorialPanel::TapOnMoney);
    CashMachine* checkout = Checkout();
    // The money already taken: there is none left to take.
    if (checkout != nullptr && checkout->Customer() != nullptr &&
        checkout->ReceivedMoney() > 0.0f) {
        Report(analytic_events::kTutorialTapOnMoneyStart);
        // Waiting would be no use here, as the callback is attached only further down and would
        // miss a taking that has already happened.
        EndStep();
        return;
    }
    if (checkout != nullptr) {
        checkout->OnMoneyTake.Attach(*this, &TapOnMoneyStep::EndStep);
    }
    Report(analytic_events::kTutorialTapOnMoneyStart);
}

void TapOnMoneyStep::UpdateStep() {}

void TapOnMoneyStep::EndStep() {
    HideHint(&TutorialPanel::TapOnMoney);
    if (CashMachine* checkout = Checkout()) {
        checkout->OnMoneyTake.Detach(*this, &TapOnMoneyStep::EndStep);
    }
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
