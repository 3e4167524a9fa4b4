#include "player/Trash.h"

#include "player/Player.h"
#include "player/PlayerObjectHolder.h"

namespace aisle {

void Trash::Interact() {
    InteractableObject::Interact();
    Player* player = Player::Instance(GetScene());
    aisle::PlayerObjectHolder* hands = player != nullptr ? player->PlayerObjectHolder() : nullptr;
    if (hands != nullptr && hands->PickableObject() != nullptr) {
        hands->DestroyObject();
    }
}

}  // namespace aisle
