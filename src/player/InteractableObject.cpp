/*
 * Runs a use of the object: the player's pointer resets its highlight, then the listeners are
 * told.
 */
#include "player/InteractableObject.h"

#include "player/Player.h"
#include "player/PlayerInteract.h"

namespace aisle {

InteractableObject::InteractableObject() : InteractableObject(Settings{}) {}

InteractableObject::InteractableObject(const Settings& settings)
    : objectData(settings.objectData),
      interactable(settings.interactable),
      isTouchable(settings.isTouchable) {}

void InteractableObject::Interact() {
    if (!interactable) {
        return;
    }
    // A missing player or pointer skips only the reset; the listeners are still called.
    if (Player* player = Player::Instance(GetScene())) {
        if (aisle::PlayerInteract* pointer = player->PlayerInteract()) {
            pointer->ResetHighlightObject();
        }
    }
    OnInteract.Raise();
}

}  // namespace aisle
