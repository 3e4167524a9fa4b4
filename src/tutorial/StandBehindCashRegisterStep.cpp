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
        listening = true;
    }
}

void StandBehindCashRegisterStep::UpdateStep() {}

void StandBehindCashRegisterStep::EndStep() {
    CashMachine* checkout = Checkout();
    if (checkout != nullptr) {
        if (CashRegister* registerObject = checkout->CashRegisterObject()) {
            registerObject->HideMarker();
        }
        if (listening) {
            checkout->OnStartCheckOut.Detach(*this, &StandBehindCashRegisterStep::EndStep);
        }
    }
    listening = false;
    HideHint(&TutorialPanel::StandBehindCashRegister);
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
