/*
 * Scales two look axes by the sensitivity and feeds them to the character as yaw and pitch, once
 * per frame. The source is chosen anew each frame, so a change of input source takes effect at the
 * next update. Without a character on the owner, the update returns before it reads or sums
 * anything.
 */
#include "player/FirstPersonCharacterLookInput.h"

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

FirstPersonCharacterLookInput::FirstPersonCharacterLookInput()
    : FirstPersonCharacterLookInput(Settings{}) {}

FirstPersonCharacterLookInput::FirstPersonCharacterLookInput(const Settings& settings)
    : invertLook(settings.invertLook),
      mouseSensitivity(settings.mouseSensitivity),
      minPitch(settings.minPitch),
      maxPitch(settings.maxPitch) {}

void FirstPersonCharacterLookInput::OnCreated() {
    _character = Handle<FirstPersonCharacter>(Owner().GetComponent<FirstPersonCharacter>());
}

void FirstPersonCharacterLookInput::OnUpdate() {
    FirstPersonCharacter* character = _character.Get();
    if (character == nullptr) {
        return;
    }
    Scene& scene = GetScene();
    const bool touchInput = IsTouchInputSource(scene);
    float x = touchInput ? scene.Service<TouchControls>().GetAxisRaw(touch_buttons::kMouseX)
                         : scene.Service<Input>().GetAxisRaw(input_names::kMouseX);
    float y = touchInput ? scene.Service<TouchControls>().GetAxisRaw(touch_buttons::kMouseY)
                         : scene.Service<Input>().GetAxisRaw(input_names::kMouseY);
    x *= mouseSensitivity.x;
    y *= mouseSensitivity.y;
    // Summed after scaling, so sensitivity counts: axes of 3 and 4 add 5 at sensitivity 1, and 10
    // at 2.
    accamulatedInputMagnitude += std::sqrt(x * x + y * y);
    // Yaw is passed without limits; with invertLook set, a y of 2 becomes a pitch input of -2.
    character->AddYawInput(x);
    // The limits are the view's own, not the authored minPitch and maxPitch.
    character->AddPitchInput(invertLook ? -y : y, -kPitchLimit, kPitchLimit);
}

}  // namespace aisle
