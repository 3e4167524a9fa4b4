/*
 * Shows the scanning hint and ends on the register's OnAskForMoney callback, or straight away when
 * a customer's products are already off the belt.
 */
#include "tutorial/TapOnProductsStep.h"

#include "checkout/CashMachine.h"
#include "services/AnalyticEvents.h"

namespace aisle {
void TapOnProductsStep::StartStep() {
    isActive = true;
    ShowHint(&TutorialPanel::TapOnProducts);
    CashMachine* checkout = Checkout();
    // Everything on the belt already scanned: the request for money will not come again.
    if (checkout != nullptr && checkout->Customer() != nullptr &&
        checkout->ProductsOnLineCount() == 0) {
        Report(analytic_events::kTutorialOnProductsStart);
        EndStep();
        return;
    }
    if (checkout != nullptr) {
        checkout->OnAskForMoney.Attach(*this, &TapOnProductsStep::EndStep);
    }
    Report(analytic_events::kTutorialOnProductsStart);
}

void TapOnProductsStep::UpdateStep() {}

void TapOnProductsStep::EndStep() {
    HideHint(&TutorialPanel::TapOnProducts);
    if (CashMachine* checkout = Checkout()) {
        checkout->OnAskForMoney.Detach(*this, &TapOnProductsStep::EndStep);
    }
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
