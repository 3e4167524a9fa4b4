#pragma once

#include "platform/core/Handle.h"
#include "tutorial/TutorialStep.h"

namespace aisle {

class ComputerPanel;
class UIButton;

// Order the first product: the market shows only its first product slot from here until the
// back-button step, and a tap of that slot's order button ends the step, whether or not the
// money covered the box.
class TapProductButtonStep : public TutorialStep {
public:
    struct Settings {
        Handle<UIButton> productSlotButton;
        Handle<aisle::ComputerPanel> computerPanel;
    };

    TapProductButtonStep() = default;
    explicit TapProductButtonStep(Settings settings);

    UIButton* ProductSlotButton() const { return productSlotButton.Get(); }
    aisle::ComputerPanel* ComputerPanel() const { return computerPanel.Get(); }

    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;

private:
    Handle<UIButton> productSlotButton;
    Handle<aisle::ComputerPanel> computerPanel;
};

}  // namespace aisle
