#include "store/ShelfPlaceTrigger.h"

#include "platform/core/GameObject.h"
#include "player/PickableObject.h"
#include "player/Player.h"
#include "player/PlayerObjectHolder.h"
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
    Player* player = Player::Instance(scene);
    PlayerObjectHolder* holder = player != nullptr ? player->PlayerObjectHolder() : nullptr;
    PickableObject* carried = holder != nullptr ? holder->PickableObject() : nullptr;
    if (carried != nullptr && carried->Owner().GetComponent<Box>() != nullptr) {
        if (aisle::ShelfPlace* place = shelfPlace.Get()) {
            place->PlaceProduct();
        }
        return;
    }
    // The same English words in every language, as the store has always shown them.
    UIManager* ui = UIManager::Instance(scene);
    if (aisle::StatsPanel* stats = ui != nullptr ? ui->StatsPanel() : nullptr) {
        stats->ShowNotification(kNoProductsMessage, 1.0f);
    }
}

}  // namespace aisle
