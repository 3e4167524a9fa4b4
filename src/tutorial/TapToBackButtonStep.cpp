/*
 * Waits for a tap on the back button and, on ending, restores the market's full list of slots.
 */
#include "tutorial/TapToBackButtonStep.h"

#include "computer/ComputerMarketScreen.h"
#include "computer/ComputerPanel.h"
#include "services/AnalyticEvents.h"
#include "ui/UIButton.h"

namespace aisle {

TapToBackButtonStep::TapToBackButtonStep(Settings settings)
    : backButton(std::move(settings.backButton)),
      computerPanel(std::move(settings.computerPanel)) {}

void TapToBackButtonStep::StartStep() {
    isActive = true;
    ShowHint(&TutorialPanel::TapBackButton);
    if (UIButton* button = backButton.Get()) {
        button->OnTap.Attach(*this, &TapToBackButtonStep::EndStep);
    }
    Report(analytic_events::kTutorialTapBackButtonStart);
}

void TapToBackButtonStep::UpdateStep() {}

void TapToBackButtonStep::EndStep() {
    HideHint(&TutorialPanel::TapBackButton);
    // The slots are restored before the end is raised, so the next step starts with the full
    // market. A missing panel or market screen skips only this part; the step still ends.
    if (aisle::ComputerPanel* panel = computerPanel.Get()) {
        if (ComputerMarketScreen* market = panel->MarketScreen()) {
            market->ShowAllSlots();
        }
    }
    if (UIButton* button = backButton.Get()) {
        button->OnTap.Detach(*this, &TapToBackButtonStep::EndStep);
    }
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
