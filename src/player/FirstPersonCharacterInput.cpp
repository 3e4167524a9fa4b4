#include "player/FirstPersonCharacterInput.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/FirstPersonCharacter.h"
#include "player/InputSource.h"

namespace aisle {

void FirstPersonCharacterInput::OnCreated() {
    _character = Handle<FirstPersonCharacter>(Owner().GetComponent<FirstPersonCharacter>());
}

void FirstPersonCharacterInput::OnUpdate() {
    FirstPersonCharacter* character = _character.Get();
    if (character == nullptr) {
        return;
    }
    Scene& scene = GetScene();
    const Input& input = scene.Service<Input>();
    const TouchControls& touch = scene.Service<TouchControls>();
    const bool touchInput = IsTouchInputSource(scene);

    const float h = touchInput ? touch.GetAxisRaw("Horizontal") : input.GetAxisRaw("Horizontal");
    const float v = touchInput ? touch.GetAxisRaw("Vertical") : input.GetAxisRaw("Vertical");
    // Counted per frame, not per second: the tutorial asks for so many frames of walking.
    accamulatedInputMagnitude += std::sqrt(h * h + v * v);
    character->SetMovementDirection(character->GetRightVector() * h +
                                    character->GetForwardVector() * v);

    // Crouching is on the keyboard whatever the input source.
    if (input.GetKeyDown(Key::LeftControl) || input.GetKeyDown(Key::C)) {
        character->Crouch();
    } else if (input.GetKeyUp(Key::LeftControl) || input.GetKeyUp(Key::C)) {
        character->UnCrouch();
    }

    if (touchInput) {
        if (touch.GetAxis("Jump") > 0.0f) {
            character->Jump();
        } else {
            character->StopJumping();
        }
    } else if (input.GetButtonDown("Jump")) {
        character->Jump();
    } else if (input.GetButtonUp("Jump")) {
        character->StopJumping();
    }
}

}  // namespace aisle
