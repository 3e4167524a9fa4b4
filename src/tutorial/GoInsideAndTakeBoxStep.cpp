#include "tutorial/GoInsideAndTakeBoxStep.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/ui/ScreenMarker.h"
#include "player/InteractableObject.h"
#include "player/Player.h"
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
    box = NearestBoxWithProducts();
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
        Log::Info("No box with products stands in the store to mark for the tutorial");
    }
    Report(analytic_events::kTutorialGoOutsideAndTakeBoxStart);
}

void GoInsideAndTakeBoxStep::UpdateStep() {}

Handle<aisle::Box> GoInsideAndTakeBoxStep::NearestBoxWithProducts() const {
    // An emptied box would lead the player to nothing to stock: the step marks only a full one,
    // the one nearest the player when there are several.
    const Player* player = Player::Instance(GetScene());
    const Vector3 from = player != nullptr ? player->Owner().Position() : Vector3{0.0f};
    Handle<aisle::Box> nearest;
    float best = 0.0f;
    for (aisle::Box* candidate : GetScene().FindAllActive<aisle::Box>()) {
        if (candidate->ProductsAmount() <= 0) {
            continue;
        }
        const float distance = glm::distance(candidate->Owner().Position(), from);
        if (!nearest || distance < best) {
            nearest = Handle<aisle::Box>(*candidate);
            best = distance;
        }
    }
    return nearest;
}

void GoInsideAndTakeBoxStep::HandleTakeObject(InteractableObject* interactableObject) {
    if (interactableObject == nullptr) {
        return;
    }
    const aisle::Box* taken = interactableObject->Owner().GetComponent<aisle::Box>();
    // An empty box of flour is nothing to stock with: only one that still holds products ends it.
    if (taken != nullptr && flourSO != nullptr && taken->GetProductSO() == flourSO &&
        taken->ProductsAmount() > 0) {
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
