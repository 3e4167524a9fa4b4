#pragma once

#include "tutorial/TutorialStep.h"

namespace aisle {

// Take the money: the step ends when the player takes what the customer holds out.
class TapOnMoneyStep : public TutorialStep {
public:
    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;
};

}  // namespace aisle
