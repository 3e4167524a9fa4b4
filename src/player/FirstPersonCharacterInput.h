#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class FirstPersonCharacter;

// Turns the movement axes into the character's walking direction, and handles crouching and
// jumping, from the keyboard or the touch controls. It keeps a running sum of the movement
// input, one term per frame, which the tutorial reads to tell that the player has moved.
class FirstPersonCharacterInput : public Component {
public:
    float AccamulatedInputMagnitude() const { return accamulatedInputMagnitude; }

    void OnCreated() override;
    void OnUpdate() override;

private:
    Handle<FirstPersonCharacter> _character;
    float accamulatedInputMagnitude = 0.0f;
};

}  // namespace aisle
