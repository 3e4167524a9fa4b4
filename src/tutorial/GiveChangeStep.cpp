/*
 * Waits on the cash machine: StartStep attaches EndStep to OnConfirmChange, and EndStep detaches
 * it before raising the end.
 */
#include "tutorial/GiveChangeStep.h"

#include "checkout/CashMachine.h"
#include "services/AnalyticEvents.h"

namespace aisle {
void GiveChangeStep::StartStep() {
    isActive = true;
    ShowHint(&TutorialPanel::GiveChange);
    CashMachine* checkout = Checkout();
    if (checkout != nullptr) {
        checkout->OnConfirmChange.Attach(*this, &GiveChangeStep::EndStep);
    }
    Report(analytic_events::kTutorialCountAndGiveChangeStart);
}

void GiveChangeStep::UpdateStep() {}

void GiveChangeStep::EndStep() {
    HideHint(&TutorialPanel::GiveChange);
    if (CashMachine* checkout = Checkout()) {
        // Must name the same object and method as the Attach in StartStep, or the handler would
        // stay on the machine after the step.
        checkout->OnConfirmChange.Detach(*this, &GiveChangeStep::EndStep);
    }
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
