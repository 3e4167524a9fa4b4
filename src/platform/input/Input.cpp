/*
 * Turns key, mouse and finger events into state that can be polled during a frame. Press and
 * release calls keep a held bit per key or button and set the down and up bits only when it
 * changes; BeginFrame clears those bits and ages the touches, so it has to run before the new
 * frame's events are fed in. A left press with the cursor unlocked also acts as a touch, seen only
 * while the finger list is empty. Swallow hides whatever is pressed, and the spent marks it leaves
 * keep it hidden until the matching release.
 */
#include "platform/input/Input.h"

#include <algorithm>

#include "platform/input/InputNames.h"

namespace aisle {

bool Input::GetKey(Key key) const {
    return keysHeld[Index(key)];
}
bool Input::GetKeyDown(Key key) const {
    return keysDown[Index(key)];
}
bool Input::GetKeyUp(Key key) const {
    return keysUp[Index(key)];
}
bool Input::GetMouseButton(MouseButton b) const {
    return buttonsHeld[Index(b)];
}
bool Input::GetMouseButtonDown(MouseButton b) const {
    return buttonsDown[Index(b)];
}
bool Input::GetMouseButtonUp(MouseButton b) const {
    return buttonsUp[Index(b)];
}

bool Input::GetButton(std::string_view name) const {
    return name == input_names::kJump && GetKey(Key::Space);
}

bool Input::GetButtonDown(std::string_view name) const {
    return name == input_names::kJump && GetKeyDown(Key::Space);
}

bool Input::GetButtonUp(std::string_view name) const {
    return name == input_names::kJump && GetKeyUp(Key::Space);
}

// Either key of a side counts once, so A with the left arrow is still -1; opposite sides cancel to
// 0.
float Input::KeyAxis(Key negative, Key positive, Key negativeArrow, Key positiveArrow) const {
    float value = 0.0f;
    if (GetKey(negative) || GetKey(negativeArrow)) {
        value -= 1.0f;
    }
    if (GetKey(positive) || GetKey(positiveArrow)) {
        value += 1.0f;
    }
    return value;
}

float Input::GetAxisRaw(std::string_view name) const {
    float value = 0.0f;
    if (name == input_names::kHorizontal) {
        value = KeyAxis(Key::A, Key::D, Key::LeftArrow, Key::RightArrow);
    } else if (name == input_names::kVertical) {
        value = KeyAxis(Key::S, Key::W, Key::DownArrow, Key::UpArrow);
    } else if (name == input_names::kMouseX) {
        value = mouseDelta.x * kMouseAxisScale;
    } else if (name == input_names::kMouseY) {
        value = mouseDelta.y * kMouseAxisScale;
    } else if (name == input_names::kJump) {
        value = GetKey(Key::Space) ? 1.0f : 0.0f;
    }
    // Overrides add to the device value, also for names no branch above knows. With D held, an
    // override of 0.5 makes 1.5, clamped to 1; mouse axes stay unclamped.
    if (auto it = axisOverrides.find(name); it != axisOverrides.end()) {
        value += it->second;
    }
    if (name == input_names::kHorizontal || name == input_names::kVertical ||
        name == input_names::kJump) {
        value = std::clamp(value, -1.0f, 1.0f);
    }
    return value;
}

int Input::TouchCount() const {
    if (!fingers.empty()) {
        return static_cast<int>(fingers.size());
    }
    return mouseTouchActive ? 1 : 0;
}

Touch Input::GetTouch(int index) const {
    if (!fingers.empty()) {
        if (index >= 0 && index < static_cast<int>(fingers.size())) {
            return fingers[static_cast<std::size_t>(index)].touch;
        }
        return {};
    }
    return mouseTouchActive && index == 0 ? mouseTouch : Touch{};
}

void Input::BeginFrame() {
    keysDown.reset();
    keysUp.reset();
    buttonsDown.reset();
    buttonsUp.reset();
    mouseDelta = Vector2{0.0f};

    // Ended touches stay listed for the frame in which they ended and go here, before the
    // survivors are set to Stationary.
    fingers.erase(std::remove_if(fingers.begin(), fingers.end(),
                                 [](const Finger& f) {
                                     return f.touch.phase == TouchPhase::Ended ||
                                            f.touch.phase == TouchPhase::Canceled;
                                 }),
                  fingers.end());
    for (Finger& finger : fingers) {
        finger.touch.phase = TouchPhase::Stationary;
        finger.touch.beganThisFrame = false;
    }
    if (mouseTouchActive) {
        if (mouseTouch.phase == TouchPhase::Ended) {
            mouseTouchActive = false;
        } else {
            mouseTouch.phase = TouchPhase::Stationary;
            mouseTouch.beganThisFrame = false;
        }
    }
}

void Input::PressKey(Key key) {
    if (keysSpent[Index(key)]) {
        return;
    }
    // A repeated press while held gives no second down. Press and release within one frame leave
    // both down and up set with held false, so polling GetKey alone misses the tap.
    if (!keysHeld[Index(key)]) {
        keysDown[Index(key)] = true;
    }
    keysHeld[Index(key)] = true;
}

void Input::ReleaseKey(Key key) {
    // The release of a swallowed key gives no up; it only makes the key usable again.
    if (keysSpent[Index(key)]) {
        keysSpent[Index(key)] = false;
        return;
    }
    if (keysHeld[Index(key)]) {
        keysUp[Index(key)] = true;
    }
    keysHeld[Index(key)] = false;
}

void Input::PressMouseButton(MouseButton button) {
    if (buttonsSpent[Index(button)]) {
        return;
    }
    if (!buttonsHeld[Index(button)]) {
        buttonsDown[Index(button)] = true;
        if (button == MouseButton::Left && !cursorLocked) {
            mouseTouchActive = true;
            mouseTouch = Touch{kMouseFingerId, TouchPhase::Began, mousePosition, true};
        }
    }
    buttonsHeld[Index(button)] = true;
}

void Input::ReleaseMouseButton(MouseButton button) {
    if (buttonsSpent[Index(button)]) {
        buttonsSpent[Index(button)] = false;
        return;
    }
    if (buttonsHeld[Index(button)]) {
        buttonsUp[Index(button)] = true;
        if (button == MouseButton::Left && mouseTouchActive) {
            // beganThisFrame is left alone, so a click shorter than a frame still shows that it
            // began.
            mouseTouch.phase = TouchPhase::Ended;
            mouseTouch.position = mousePosition;
        }
    }
    buttonsHeld[Index(button)] = false;
}

void Input::SetMousePosition(const Vector2& position) {
    // Only a Stationary touch becomes Moved: a Began one keeps its phase for its first frame while
    // its position follows, and an Ended one keeps the place of release.
    if (mouseTouchActive && mouseTouch.phase == TouchPhase::Stationary &&
        position != mousePosition) {
        mouseTouch.phase = TouchPhase::Moved;
    }
    if (mouseTouchActive && mouseTouch.phase != TouchPhase::Ended) {
        mouseTouch.position = position;
    }
    mousePosition = position;
}

void Input::BeginTouch(int fingerId, const Vector2& position) {
    std::erase(fingersSpent, fingerId);  // a new finger that took a lifted one's id
    fingers.push_back({Touch{fingerId, TouchPhase::Began, position, true}});
}

void Input::MoveTouch(int fingerId, const Vector2& position) {
    if (std::find(fingersSpent.begin(), fingersSpent.end(), fingerId) != fingersSpent.end()) {
        return;
    }
    for (Finger& finger : fingers) {
        if (finger.touch.fingerId == fingerId) {
            finger.touch.position = position;
            if (finger.touch.phase != TouchPhase::Began) {
                finger.touch.phase = TouchPhase::Moved;
            }
        }
    }
}

void Input::EndTouch(int fingerId) {
    // A finger taken by Swallow is no longer in the list; its lift just frees the id.
    if (std::erase(fingersSpent, fingerId) > 0) {
        return;
    }
    for (Finger& finger : fingers) {
        if (finger.touch.fingerId == fingerId) {
            finger.touch.phase = TouchPhase::Ended;
        }
    }
}

void Input::Swallow() {
    // Merged with |=, because keys spent by an earlier call and still down are no longer in
    // keysHeld and would otherwise lose their mark.
    keysSpent |= keysHeld;
    keysHeld.reset();
    keysDown.reset();
    keysUp.reset();
    buttonsSpent |= buttonsHeld;
    buttonsHeld.reset();
    buttonsDown.reset();
    buttonsUp.reset();
    mouseDelta = Vector2{0.0f};
    mouseTouchActive = false;
    for (const Finger& finger : fingers) {
        const TouchPhase phase = finger.touch.phase;
        // Touches already over are not marked, since no further EndTouch is due to clear the mark.
        if (phase != TouchPhase::Ended && phase != TouchPhase::Canceled) {
            fingersSpent.push_back(finger.touch.fingerId);
        }
    }
    fingers.clear();
}

void Input::SetAxisOverride(const std::string& name, float value) {
    // Removing the entry reads the same as an override of 0, because GetAxisRaw adds it.
    if (value == 0.0f) {
        axisOverrides.erase(name);
    } else {
        axisOverrides[name] = value;
    }
}

}  // namespace aisle
