/*
 * Turns a use of the shelf front into one PlaceProduct call when the player carries a box, and
 * into a notification when not.
 */
#include "store/ShelfPlaceTrigger.h"

#include "platform/core/GameObject.h"
#include "player/Player.h"
#include "store/Box.h"
#include "store/ShelfPlace.h"
#include "ui/StatsPanel.h"
#include "ui/UIManager.h"

namespace aisle {

ShelfPlaceTrigger::ShelfPlaceTrigger(const Settings& settings)
    : InteractableObject(settings.usable), shelfPlace(settings.shelfPlace) {}

void ShelfPlaceTrigger::Interact() {
    InteractableObject::Interact();
    Scene& scene = GetScene();
    if (const Player* player = Player::Instance(scene);
        player != nullptr && player->CarriedBox<Box>() != nullptr) {
        if (aisle::ShelfPlace* place = shelfPlace.Get()) {
            place->PlaceProduct();
        }
        // Returns even if the place link is empty or the place refused the product: the message is
        // only for a player without a box.
        return;
    }
    // The same English words in every language, as the store has always shown them.
    if (StatsPanel* notification = UIManager::Notification(scene)) {
        notification->ShowNotification(kNoProductsMessage, 1.0f);
    }
}

}  // namespace aisle
