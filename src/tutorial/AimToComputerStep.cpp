/*
 * Ends by polling rather than by an event: StartStep turns on the hint and the mark, UpdateStep
 * compares the data of the pointed object with the computer's, and a match calls EndStep, which
 * turns both off.
 */
#include "tutorial/AimToComputerStep.h"

#include "platform/core/GameObject.h"
#include "platform/ui/ScreenMarker.h"
#include "player/InteractableObject.h"
#include "player/PlayerInteract.h"
#include "services/AnalyticEvents.h"

namespace aisle {

AimToComputerStep::AimToComputerStep(Settings settings)
    : marker(std::move(settings.marker)),
      playerInteract(std::move(settings.playerInteract)),
      computerObjectData(settings.computerObjectData) {}

void AimToComputerStep::StartStep() {
    isActive = true;
    ShowHint(&TutorialPanel::AimToComputer);
    ShowMarker(true);
    Report(analytic_events::kTutorialAimToComputerStart);
}

void AimToComputerStep::UpdateStep() {
    const aisle::PlayerInteract* pointer = playerInteract.Get();
    // No player pointer counts as pointing at nothing, so the step waits.
    const InteractableObject* pointed = pointer != nullptr ? pointer->PointedObject() : nullptr;
    // The very kind, not its name; and an object without data is never the computer.
    if (pointed != nullptr && computerObjectData != nullptr &&
        pointed->ObjectData() == computerObjectData) {
        EndStep();
    }
}

void AimToComputerStep::EndStep() {
    HideHint(&TutorialPanel::AimToComputer);
    ShowMarker(false);
    // isActive is cleared only afterwards, so code run by this call still sees the step as active.
    RaiseEndStep();
    isActive = false;
}

void AimToComputerStep::ShowMarker(bool shown) const {
    // A missing mark is skipped; the step can still end, as it depends on the pointer alone.
    if (ScreenMarker* mark = marker.Get()) {
        mark->Owner().SetActive(shown);
    }
}

}  // namespace aisle
