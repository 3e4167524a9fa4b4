#pragma once

#include "platform/core/Handle.h"
#include "tutorial/TutorialStep.h"

namespace aisle {

class FirstPersonCharacterLookInput;

// The first step: look around, until the view has turned far enough all told.
// The sum never goes back, so once it has passed the mark the check ends the step each frame;
// out of its turn that only hides its hint.
class LookAroundTutorialStep : public TutorialStep {
public:
    struct Settings {
        Handle<FirstPersonCharacterLookInput> playerLookInput;
        float requiredAccamulatedInput = 100.0f;
    };

    LookAroundTutorialStep() = default;
    explicit LookAroundTutorialStep(Settings settings);

    FirstPersonCharacterLookInput* PlayerLookInput() const { return playerLookInput.Get(); }
    float RequiredAccamulatedInput() const { return requiredAccamulatedInput; }

    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;

private:
    Handle<FirstPersonCharacterLookInput> playerLookInput;
    float requiredAccamulatedInput = 100.0f;
};

}  // namespace aisle
