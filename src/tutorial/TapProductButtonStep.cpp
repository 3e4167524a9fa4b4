/*
 * Narrows the market to one product slot, then waits for a tap on the button it was given, whose
 * callback runs EndStep.
 */
#include "tutorial/TapProductButtonStep.h"

#include "computer/ComputerMarketScreen.h"
#include "computer/ComputerPanel.h"
#include "ui/UIButton.h"

namespace aisle {

TapProductButtonStep::TapProductButtonStep(Settings settings)
    : productSlotButton(std::move(settings.productSlotButton)),
      computerPanel(std::move(settings.computerPanel)) {}

void TapProductButtonStep::StartStep() {
    isActive = true;
    if (aisle::ComputerPanel* panel = computerPanel.Get()) {
        if (ComputerMarketScreen* market = panel->MarketScreen()) {
            // Hiding comes first, because ShowSlot(0) then brings back just the first slot; the
            // other way round it would be hidden too. EndStep leaves the market narrowed like
            // this.
            market->HideAllSlots();
            market->ShowSlot(0);
        }
    }
    ShowHint(&TutorialPanel::TapProductButton);
    if (UIButton* button = productSlotButton.Get()) {
        button->OnTap.Attach(*this, &TapProductButtonStep::EndStep);
    }
}

void TapProductButtonStep::UpdateStep() {}

void TapProductButtonStep::EndStep() {
    HideHint(&TutorialPanel::TapProductButton);
    if (UIButton* button = productSlotButton.Get()) {
        button->OnTap.Detach(*this, &TapProductButtonStep::EndStep);
    }
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
