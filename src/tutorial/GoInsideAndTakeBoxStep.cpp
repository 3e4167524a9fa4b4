#include "tutorial/GoInsideAndTakeBoxStep.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/ScreenMarker.h"
#include "player/InteractableObject.h"
#include "player/PlayerInteract.h"
#include "services/AnalyticEvents.h"
#include "store/Box.h"

namespace aisle {

GoInsideAndTakeBoxStep::GoInsideAndTakeBoxStep(Settings settings)
    : flourSO(settings.flourSO), playerInteract(std::move(settings.playerInteract)) {}

void GoInsideAndTakeBoxStep::StartStep() {
    isActive = true;
    ShowHint(&TutorialPanel::GoInsideAndTakeBox);
    if (aisle::PlayerInteract* pointer = playerInteract.Get()) {
        pointer->OnInteract.Attach(*this, &GoInsideAndTakeBoxStep::HandleTakeObject);
    }
    box = GetScene().FindFirstActive<aisle::Box>();
    marker = nullptr;
    marked = false;
    if (const aisle::Box* found = box.Get()) {
        marker = found->Owner().GetComponentInChildren<ScreenMarker>(true);
        if (ScreenMarker* mark = marker.Get()) {
            mark->Owner().SetActive(true);
            marked = true;
        } else {
            Log::Info("Box '{}' has no screen marker to show", found->Owner().Name());
        }
    } else {
        // A box bought later still ends the step; there is just nothing to mark now.
        Log::Info("No box stands in the store to mark for the tutorial");
    }
    Report(analytic_events::kTutorialGoOutsideAndTakeBoxStart);
}

void GoInsideAndTakeBoxStep::UpdateStep() {}

void GoInsideAndTakeBoxStep::HandleTakeObject(InteractableObject* interactableObject) {
    if (interactableObject == nullptr) {
        return;
    }
    const aisle::Box* taken = interactableObject->Owner().GetComponent<aisle::Box>();
    if (taken != nullptr && flourSO != nullptr && taken->GetProductSO() == flourSO) {
        EndStep();
    }
}

void GoInsideAndTakeBoxStep::EndStep() {
    HideHint(&TutorialPanel::GoInsideAndTakeBox);
    if (ScreenMarker* mark = marker.Get()) {
        mark->Owner().SetActive(false);
    } else if (marked) {
        Log::Info("The box the tutorial marked is gone; there is no mark to take away");
    }
    marked = false;
    if (aisle::PlayerInteract* pointer = playerInteract.Get()) {
        pointer->OnInteract.Detach(*this, &GoInsideAndTakeBoxStep::HandleTakeObject);
    }
    RaiseEndStep();
    isActive = false;
}

}  // namespace aisle
