/*
 * Reads two movement axes each frame, from touch or keyboard as IsTouchInputSource decides, and
 * passes the character a direction built from its own right and forward vectors. Crouch and jump
 * are forwarded as start and stop calls. While the character handle is empty, nothing is read and
 * the sum stays still.
 */
#include "player/FirstPersonCharacterInput.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/InputNames.h"
#include "platform/input/TouchControls.h"
#include "platform/physics/FirstPersonCharacter.h"
#include "player/InputSource.h"
#include "player/TouchButtonNames.h"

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

    // With both axes at 1 the sum grows by about 1.41 this frame, with one axis by 1.
    const float h = touchInput ? touch.GetAxisRaw(touch_buttons::kHorizontal)
                               : input.GetAxisRaw(input_names::kHorizontal);
    const float v = touchInput ? touch.GetAxisRaw(touch_buttons::kVertical)
                               : input.GetAxisRaw(input_names::kVertical);
    // Counted per frame, not per second: the tutorial asks for so many frames of walking.
    accamulatedInputMagnitude += std::sqrt(h * h + v * v);
    character->SetMovementDirection(character->GetRightVector() * h +
                                    character->GetForwardVector() * v);

    // Crouching is on the keyboard whatever the input source.
    if (input.GetKeyDown(Key::LeftControl) || input.GetKeyDown(Key::C)) {
        // One branch runs per frame, so a press wins over a release in the same frame.
        character->Crouch();
    } else if (input.GetKeyUp(Key::LeftControl) || input.GetKeyUp(Key::C)) {
        character->UnCrouch();
    }

    if (touchInput) {
        // Touch is read as a level, so StopJumping is called in every frame the axis is not above
        // zero; the button path below calls only on the press and the release.
        if (touch.GetAxis(touch_buttons::kJump) > 0.0f) {
            character->Jump();
        } else {
            character->StopJumping();
        }
    } else if (input.GetButtonDown(input_names::kJump)) {
        character->Jump();
    } else if (input.GetButtonUp(input_names::kJump)) {
        character->StopJumping();
    }
}

}  // namespace aisle
