/*
 * Polls the movement input's running total on every update and ends the step when it passes the
 * required amount.
 */
#include "tutorial/MoveAroundTutorialStep.h"

#include "player/FirstPersonCharacterInput.h"
#include "services/AnalyticEvents.h"

namespace aisle {

MoveAroundTutorialStep::MoveAroundTutorialStep(Settings settings)
    : moveInput(std::move(settings.moveInput)), requiredMoveInput(settings.requiredMoveInput) {}

void MoveAroundTutorialStep::StartStep() {
    isActive = true;
    ShowHint(&TutorialPanel::MoveAround);
    Report(analytic_events::kTutorialMoveAroundStart);
}

void MoveAroundTutorialStep::UpdateStep() {
    const FirstPersonCharacterInput* input = moveInput.Get();
    // Exactly the required amount is not enough: at the default of 50, the step ends at 50.1, not
    // at 50.
    if (input != nullptr && input->AccamulatedInputMagnitude() > requiredMoveInput) {
        EndStep();
    }
}

void MoveAroundTutorialStep::EndStep() {
    HideHint(&TutorialPanel::MoveAround);
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
