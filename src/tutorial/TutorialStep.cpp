/*
 * Gives steps their default start, per-frame check and end, with helpers that look up the panel,
 * checkout and analytics anew on each call and cope with a scene that lacks them.
 */
#include "tutorial/TutorialStep.h"

#include "checkout/CashMachine.h"
#include "platform/core/Scene.h"
#include "services/AnalyticManager.h"
#include "store/Supermarket.h"
#include "ui/UIManager.h"

namespace aisle {

void TutorialStep::StartStep() {
    isActive = true;
}

void TutorialStep::UpdateStep() {}

void TutorialStep::EndStep() {
    // Listeners run before the flag drops, so IsActive() still reads true inside an OnEndStep
    // handler.
    RaiseEndStep();
    isActive = false;
}

void TutorialStep::OnUpdate() {
    UpdateStep();
}

void TutorialStep::RaiseEndStep() {
    OnEndStep.Raise();
}

TutorialPanel* TutorialStep::Panel() const {
    UIManager* ui = UIManager::Instance(GetScene());
    return ui != nullptr ? ui->TutorialPanel() : nullptr;
}

CashMachine* TutorialStep::Checkout() const {
    Supermarket* store = Supermarket::Instance(GetScene());
    return store != nullptr ? store->CashMachine() : nullptr;
}

void TutorialStep::Report(const char* eventName) const {
    if (AnalyticManager* analytics = AnalyticManager::Instance(GetScene())) {
        analytics->ReportEvent(eventName);
    }
}

}  // namespace aisle
