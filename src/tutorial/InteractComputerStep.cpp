/*
 * Hangs the end of the step on the computer's OnInteract event, with a panel hint and a separate
 * button hint shown from StartStep until EndStep.
 */
#include "tutorial/InteractComputerStep.h"

#include "computer/Computer.h"
#include "platform/core/GameObject.h"
#include "platform/touch/TouchButton.h"
#include "services/AnalyticEvents.h"

namespace aisle {

InteractComputerStep::InteractComputerStep(Settings settings)
    : interactButton(std::move(settings.interactButton)),
      buttonHint(std::move(settings.buttonHint)),
      computer(std::move(settings.computer)) {}

void InteractComputerStep::StartStep() {
    isActive = true;
    // The button hint is optional: without it the step runs the same.
    if (GameObject* hint = buttonHint.Get()) {
        hint->SetActive(true);
    }
    ShowHint(&TutorialPanel::InteractComputer);
    if (aisle::Computer* used = computer.Get()) {
        // Attached only now, so a use of the computer before this step does not end it.
        used->OnInteract.Attach(*this, &InteractComputerStep::EndStep);
    }
    Report(analytic_events::kTutorialInteractComputerStart);
}

void InteractComputerStep::UpdateStep() {}

void InteractComputerStep::EndStep() {
    HideHint(&TutorialPanel::InteractComputer);
    if (GameObject* hint = buttonHint.Get()) {
        hint->SetActive(false);
    }
    if (aisle::Computer* used = computer.Get()) {
        // Removed before the end is raised, so using the computer later does not run EndStep
        // again.
        used->OnInteract.Detach(*this, &InteractComputerStep::EndStep);
    }
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
