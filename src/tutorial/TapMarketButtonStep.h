#pragma once

#include "platform/core/Handle.h"
#include "tutorial/TutorialStep.h"

namespace aisle {

class UIButton;

// Open the market: a tap of the computer panel's market button ends the step.
class TapMarketButtonStep : public TutorialStep {
public:
    explicit TapMarketButtonStep(Handle<UIButton> marketButton = {});

    UIButton* MarketButton() const { return marketButton.Get(); }

    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;

private:
    Handle<UIButton> marketButton;
};

}  // namespace aisle
