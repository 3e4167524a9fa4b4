#pragma once

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace aisle {

class FirstPersonCharacter;

// Turns the look axes into the character's yaw and the camera's pitch, from the mouse or the
// touch look pad. It keeps a running sum of the look input, which the tutorial reads to tell
// that the player has looked around.
class FirstPersonCharacterLookInput : public Component {
public:
    static constexpr float kPitchLimit = 80.0f;

    struct Settings {
        bool invertLook = true;
        Vector2 mouseSensitivity{1.0f, 1.0f};
        float minPitch = -80.0f;
        float maxPitch = 80.0f;
    };

    FirstPersonCharacterLookInput();
    explicit FirstPersonCharacterLookInput(const Settings& settings);

    float AccamulatedInputMagnitude() const { return accamulatedInputMagnitude; }

    void OnCreated() override;
    void OnUpdate() override;

private:
    bool invertLook;
    Vector2 mouseSensitivity;
    // Authored, and kept as authored; the view's own limits are the ones that apply.
    [[maybe_unused]] float minPitch;
    [[maybe_unused]] float maxPitch;
    Handle<FirstPersonCharacter> _character;
    float accamulatedInputMagnitude = 0.0f;
};

}  // namespace aisle
