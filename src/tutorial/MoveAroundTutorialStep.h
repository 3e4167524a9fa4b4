#pragma once

#include "platform/core/Handle.h"
#include "tutorial/TutorialStep.h"

namespace aisle {

class FirstPersonCharacterInput;

// Walk about, until the player has walked far enough all told (looking around before counts).
// The sum never goes back, so once it has passed the mark the check ends the step each frame;
// out of its turn that only hides its hint.
class MoveAroundTutorialStep : public TutorialStep {
public:
    struct Settings {
        Handle<FirstPersonCharacterInput> moveInput;
        float requiredMoveInput = 50.0f;
    };

    MoveAroundTutorialStep() = default;
    explicit MoveAroundTutorialStep(Settings settings);

    FirstPersonCharacterInput* MoveInput() const { return moveInput.Get(); }
    float RequiredMoveInput() const { return requiredMoveInput; }

    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;

private:
    Handle<FirstPersonCharacterInput> moveInput;
    float requiredMoveInput = 50.0f;
};

}  // namespace aisle
