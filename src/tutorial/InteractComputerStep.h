#pragma once

#include "platform/core/Handle.h"
#include "tutorial/TutorialStep.h"

namespace aisle {

class Computer;
class GameObject;
class TouchButton;

// Use the computer: a pointer at the touch Interact button shows for touch players, and the
// computer's use ends the step (a use while it is not usable says nothing, so it waits on).
class InteractComputerStep : public TutorialStep {
public:
    struct Settings {
        Handle<TouchButton> interactButton;
        Handle<GameObject> buttonHint;
        Handle<aisle::Computer> computer;
    };

    InteractComputerStep() = default;
    explicit InteractComputerStep(Settings settings);

    TouchButton* InteractButton() const { return interactButton.Get(); }
    GameObject* ButtonHint() const { return buttonHint.Get(); }
    aisle::Computer* Computer() const { return computer.Get(); }

    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;

private:
    Handle<TouchButton> interactButton;
    Handle<GameObject> buttonHint;
    Handle<aisle::Computer> computer;
};

}  // namespace aisle
