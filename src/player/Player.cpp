#include "player/Player.h"

#include "platform/core/GameObject.h"
#include "platform/physics/FirstPersonCharacter.h"
#include "player/InputManager.h"
#include "player/PickableObject.h"
#include "player/PlayerInteract.h"
#include "player/PlayerObjectHolder.h"

namespace aisle {

Player::Player() : Player(Settings{}) {}

Player::Player(const Settings& settings)
    : playerInteract(settings.playerInteract),
      playerObjectHolder(settings.playerObjectHolder),
      playerConstruction(settings.playerConstruction),
      playerCamera(settings.playerCamera) {}

void Player::OnCreated() {
    GetScene().Instances().Register<Player>(*this);
}

GameObject* Player::CarriedObject() const {
    const aisle::PlayerObjectHolder* hands = playerObjectHolder.Get();
    aisle::PickableObject* held = hands != nullptr ? hands->PickableObject() : nullptr;
    return held != nullptr ? &held->Owner() : nullptr;
}

void Player::Show() {
    Owner().SetActive(true);
}

void Player::Hide() {
    Owner().SetActive(false);
}

void Player::SetPoint(const GameObject& point) {
    GameObject& owner = Owner();
    // Teleporting the character also drops its speed, so the player does not drift on.
    if (auto* character = owner.GetComponent<FirstPersonCharacter>()) {
        character->Teleport(point.Position());
    }
    owner.SetPosition(point.Position());
    owner.SetRotation(point.Rotation());
}

void Player::OnUpdate() {
    const InputManager* input = InputManager::Instance(GetScene());
    // While building, the hidden box stays in the hands until building uses it or the mode ends.
    if (input == nullptr || IsBuilding()) {
        return;
    }
    // The interaction first, then the throw, when both come in one frame.
    if (input->IsInteract()) {
        if (aisle::PlayerInteract* pointer = playerInteract.Get()) {
            pointer->Interact();
        }
    }
    if (input->IsThrow()) {
        if (aisle::PlayerObjectHolder* hands = playerObjectHolder.Get()) {
            hands->ThrowObject();
        }
    }
}

}  // namespace aisle
