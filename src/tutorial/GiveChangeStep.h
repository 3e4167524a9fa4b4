#pragma once

#include "tutorial/TutorialStep.h"

namespace aisle {

// Count out the change: only change that matches to the cent, confirmed, ends the step.
class GiveChangeStep : public TutorialStep {
public:
    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;
};

}  // namespace aisle
