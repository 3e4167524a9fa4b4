/*
 * Watches the look input's running total and ends the step once it passes the required amount.
 */
#include "tutorial/LookAroundTutorialStep.h"

#include "player/FirstPersonCharacterLookInput.h"
#include "services/AnalyticEvents.h"

namespace aisle {

LookAroundTutorialStep::LookAroundTutorialStep(Settings settings)
    : playerLookInput(std::move(settings.playerLookInput)),
      requiredAccamulatedInput(settings.requiredAccamulatedInput) {}

void LookAroundTutorialStep::StartStep() {
    isActive = true;
    ShowHint(&TutorialPanel::LookAround);
    Report(analytic_events::kTutorialLookAroundStart);
}

void LookAroundTutorialStep::UpdateStep() {
    const FirstPersonCharacterLookInput* input = playerLookInput.Get();
    // The comparison is strict: with the default of 100, a total of 100 still waits and 100.5 ends
    // the step. A missing input is skipped, leaving the step waiting.
    if (input != nullptr && input->AccamulatedInputMagnitude() > requiredAccamulatedInput) {
        EndStep();
    }
}

void LookAroundTutorialStep::EndStep() {
    RaiseEndStep();
    isActive = false;
    HideHint(&TutorialPanel::LookAround);
}

}  // namespace aisle
