/*
 * Waits for a tap on the market button, with the button's OnTap callback calling EndStep directly.
 */
#include "tutorial/TapMarketButtonStep.h"

#include "services/AnalyticEvents.h"
#include "ui/UIButton.h"

namespace aisle {

TapMarketButtonStep::TapMarketButtonStep(Handle<UIButton> marketButton)
    : marketButton(std::move(marketButton)) {}

void TapMarketButtonStep::StartStep() {
    isActive = true;
    ShowHint(&TutorialPanel::TapMarketButton);
    if (UIButton* button = marketButton.Get()) {
        button->OnTap.Attach(*this, &TapMarketButtonStep::EndStep);
    }
    Report(analytic_events::kTutorialTapMarketButtonStart);
}

void TapMarketButtonStep::UpdateStep() {}

void TapMarketButtonStep::EndStep() {
    HideHint(&TutorialPanel::TapMarketButton);
    if (UIButton* button = marketButton.Get()) {
        // Detached before the end is raised, so that by the time the next step starts, further
        // taps on the market button no longer reach this one.
        button->OnTap.Detach(*this, &TapMarketButtonStep::EndStep);
    }
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
