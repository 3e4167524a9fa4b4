#pragma once

#include "tutorial/TutorialStep.h"

namespace aisle {

// Step behind the register: the register is marked until the player starts serving; a player
// already serving ends the step at once, without hint or mark.
class StandBehindCashRegisterStep : public TutorialStep {
public:
    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;
};

}  // namespace aisle
