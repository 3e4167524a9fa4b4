#pragma once

#include "tutorial/TutorialStep.h"

namespace aisle {

// Leave the register: the step ends when the player steps away from it.
class LeaveCashRegisterStep : public TutorialStep {
public:
    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;
};

}  // namespace aisle
