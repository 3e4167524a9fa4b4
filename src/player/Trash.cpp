#include "player/Trash.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/SaveStore.h"
#include "player/PickableObject.h"
#include "player/Player.h"
#include "player/PlayerObjectHolder.h"

namespace aisle {

void Trash::Interact() {
    InteractableObject::Interact();
    Player* player = Player::Instance(GetScene());
    aisle::PlayerObjectHolder* hands = player != nullptr ? player->PlayerObjectHolder() : nullptr;
    if (hands != nullptr && hands->PickableObject() != nullptr) {
        // A binned box leaves the save in the same action as it leaves the hands.
        SaveStore::Transaction action(GetScene().Service<SaveStore>());
        OnThrowAway.Raise(hands->PickableObject()->Owner());
        hands->DestroyObject();
    }
}

}  // namespace aisle
