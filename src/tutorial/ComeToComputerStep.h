#pragma once

#include "platform/core/Handle.h"
#include "tutorial/TutorialStep.h"

namespace aisle {

class Trigger;

// Walk up to the computer: the zone in front of it shows for this step, and anything coming
// into it ends the step.
class ComeToComputerStep : public TutorialStep {
public:
    explicit ComeToComputerStep(Handle<aisle::Trigger> trigger = {});

    aisle::Trigger* Trigger() const { return trigger.Get(); }

    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;

private:
    Handle<aisle::Trigger> trigger;
};

}  // namespace aisle
