#pragma once

#include "platform/core/Handle.h"
#include "tutorial/TutorialStep.h"

namespace aisle {

class UIButton;

// Close the computer: a tap of the panel's close button ends the step.
class TapCloseButton : public TutorialStep {
public:
    explicit TapCloseButton(Handle<UIButton> closeButton = {});

    UIButton* CloseButton() const { return closeButton.Get(); }

    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;

private:
    Handle<UIButton> closeButton;
};

}  // namespace aisle
