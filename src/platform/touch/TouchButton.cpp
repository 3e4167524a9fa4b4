/*
 * Turns finger presses into held state and one-frame edges: the list of fingers decides whether
 * the button is held, and only its first and last finger set an edge.
 */
#include "platform/touch/TouchButton.h"

#include <algorithm>

namespace aisle {

Color TouchButton::CurrentTint() const {
    return IsHeld() ? pressedTint : Color{};
}

float TouchButton::AxisRaw(std::string_view axis) const {
    return axis == name && IsHeld() ? 1.0f : 0.0f;
}

void TouchButton::BeginFrame() {
    wentDown = false;
    wentUp = false;
}

void TouchButton::Press(int fingerId, const Vector2&) {
    if (std::find(fingers.begin(), fingers.end(), fingerId) != fingers.end()) {
        return;
    }
    if (fingers.empty()) {
        wentDown = true;
    }
    fingers.push_back(fingerId);
}

void TouchButton::Release(int fingerId) {
    // The erase count keeps a finger that never pressed this button from reporting a release.
    if (std::erase(fingers, fingerId) > 0 && fingers.empty()) {
        wentUp = true;
    }
}

void TouchButton::ReleaseAll() {
    fingers.clear();
    wentDown = false;
    wentUp = false;
}

}  // namespace aisle
