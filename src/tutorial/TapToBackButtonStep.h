#pragma once

#include "platform/core/Handle.h"
#include "tutorial/TutorialStep.h"

namespace aisle {

class ComputerPanel;
class UIButton;

// Go back from the market: a tap of its back button ends the step, and the market shows
// every product again.
class TapToBackButtonStep : public TutorialStep {
public:
    struct Settings {
        Handle<UIButton> backButton;
        Handle<aisle::ComputerPanel> computerPanel;
    };

    TapToBackButtonStep() = default;
    explicit TapToBackButtonStep(Settings settings);

    UIButton* BackButton() const { return backButton.Get(); }
    aisle::ComputerPanel* ComputerPanel() const { return computerPanel.Get(); }

    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;

private:
    Handle<UIButton> backButton;
    Handle<aisle::ComputerPanel> computerPanel;
};

}  // namespace aisle
