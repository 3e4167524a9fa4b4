/*
 * Adds up the finger's steps between points into delta, which BeginFrame clears, so the axes read
 * one frame's motion.
 */
#include "platform/touch/TouchLookPad.h"

namespace aisle {

float TouchLookPad::AxisRaw(std::string_view axis) const {
    const float x = axis == horizontalAxis ? delta.x : 0.0f;
    const float y = axis == verticalAxis ? delta.y : 0.0f;
    return (x + y) * sensitivity;
}

void TouchLookPad::Press(int fingerId, const Vector2& screenPoint) {
    if (finger) {
        return;
    }
    finger = fingerId;
    last = screenPoint;
}

void TouchLookPad::Drag(int fingerId, const Vector2& screenPoint) {
    if (finger == fingerId) {
        delta += screenPoint - last;
        last = screenPoint;
    }
}

// delta stays, so motion read earlier in the same frame still counts after the finger lifts.
void TouchLookPad::Release(int fingerId) {
    if (finger == fingerId) {
        finger.reset();
    }
}

void TouchLookPad::ReleaseAll() {
    finger.reset();
    delta = Vector2{0.0f};
}

}  // namespace aisle
