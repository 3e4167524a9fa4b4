/*
 * Ties the step's end to the close button's OnTap callback, attached at the start and detached at
 * the end.
 */
#include "tutorial/TapCloseButton.h"

#include "services/AnalyticEvents.h"
#include "ui/UIButton.h"

namespace aisle {

TapCloseButton::TapCloseButton(Handle<UIButton> closeButton)
    : closeButton(std::move(closeButton)) {}

void TapCloseButton::StartStep() {
    isActive = true;
    ShowHint(&TutorialPanel::TapCloseButton);
    // The tap is the only thing here that ends the step, so the button must exist when the step
    // starts.
    if (UIButton* button = closeButton.Get()) {
        button->OnTap.Attach(*this, &TapCloseButton::EndStep);
    }
    Report(analytic_events::kTutorialTapCloseButtonStart);
}

void TapCloseButton::UpdateStep() {}

void TapCloseButton::EndStep() {
    HideHint(&TutorialPanel::TapCloseButton);
    if (UIButton* button = closeButton.Get()) {
        button->OnTap.Detach(*this, &TapCloseButton::EndStep);
    }
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
