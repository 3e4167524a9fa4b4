/*
 * Turns the finger holding the stick into two axes. Press and Drag run Follow, which measures the
 * finger's offset from the base's centre, moves the knob by it and stores the result in raw.
 * EndFrame then eases value toward raw, so it has to keep running after the finger has lifted. The
 * offset, the reach and the knob all use the base's own units.
 */
#include "platform/touch/TouchJoystick.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"

namespace aisle {

namespace {

// The stick's position as a fraction of its reach, with the dead zone cut out and the rest spread
// over the whole range again.
Vector2 OutsideDeadZone(const Vector2& stick, float deadZone) {
    // The cap of 0.95 keeps the divisor below above zero. With a zone of 0.1, a stick pushed to
    // 0.55 reads (0.55 - 0.1) / 0.9 = 0.5.
    const float zone = std::clamp(deadZone, 0.0f, 0.95f);
    const float length = glm::length(stick);
    if (length <= zone || length == 0.0f) {
        return Vector2{0.0f};
    }
    const float scaled = std::min((length - zone) / (1.0f - zone), 1.0f);
    return glm::clamp(stick * (scaled / length), Vector2{-1.0f}, Vector2{1.0f});
}

}  // namespace

float TouchJoystick::AxisRaw(std::string_view axis) const {
    return (axis == horizontalAxis ? raw.x : 0.0f) + (axis == verticalAxis ? raw.y : 0.0f);
}

float TouchJoystick::Axis(std::string_view axis) const {
    return (axis == horizontalAxis ? value.x : 0.0f) + (axis == verticalAxis ? value.y : 0.0f);
}

float TouchJoystick::MoveToward(float current, float target, float sensitivity, float gravity,
                                float seconds) {
    // With both rates 3 and a frame of 0.02 s the step is 0.06: from 0.5 toward -1 the value first
    // drops to 0, then lands on -0.06.
    if (current != 0.0f && target != 0.0f && (current > 0.0f) != (target > 0.0f)) {
        current = 0.0f;
    }
    const float rate = std::abs(target) >= std::abs(current) ? sensitivity : gravity;
    const float step = std::max(rate, 0.0f) * std::max(seconds, 0.0f);
    if (std::abs(target - current) <= step) {
        return target;
    }
    return current + (target > current ? step : -step);
}

void TouchJoystick::Press(int fingerId, const Vector2& screenPoint) {
    if (finger) {
        return;
    }
    finger = fingerId;
    Follow(screenPoint);
}

void TouchJoystick::Drag(int fingerId, const Vector2& screenPoint) {
    if (finger == fingerId) {
        Follow(screenPoint);
    }
}

// value is left alone here, so EndFrame brings it back to 0 by gravity; ReleaseAll clears it at
// once.
void TouchJoystick::Release(int fingerId) {
    if (finger == fingerId) {
        finger.reset();
        raw = Vector2{0.0f};
        PlaceKnob(Vector2{0.0f});
    }
}

void TouchJoystick::EndFrame(float unscaledSeconds) {
    value.x = MoveToward(value.x, raw.x, sensitivity, gravity, unscaledSeconds);
    value.y = MoveToward(value.y, raw.y, sensitivity, gravity, unscaledSeconds);
}

void TouchJoystick::ReleaseAll() {
    finger.reset();
    raw = value = Vector2{0.0f};
    PlaceKnob(Vector2{0.0f});
}

float TouchJoystick::Reach(const UIPlacement& base) const {
    if (radius > 0.0f) {
        return radius;
    }
    // A 300 by 200 rect at scale 2 is 150 by 100 in the base's units, so the reach is 50.
    const Vector2 own = base.rect.Size() / base.scale;
    return 0.5f * std::min(own.x, own.y);
}

// Each early return leaves raw and the knob as they were, while the finger still holds the stick.
void TouchJoystick::Follow(const Vector2& screenPoint) {
    const UIRect* base = Owner().GetComponent<UIRect>();
    if (base == nullptr) {
        GetScene().WarnOnce(
            "joystick-without-rect:" + Owner().Name(),
            "The touch joystick \"" + Owner().Name() + "\" has no UIRect for its base; it reads 0");
        return;
    }
    const UIPlacement placement = base->Placement();
    if (placement.scale.x == 0.0f || placement.scale.y == 0.0f) {
        return;  // scaled to nothing: no finger can be on it
    }
    Vector2 point = screenPoint;
    if (const Canvas* canvas = base->GetCanvas()) {
        const auto onCanvas = canvas->ScreenToCanvasPoint(screenPoint);
        if (!onCanvas) {
            return;
        }
        point = *onCanvas;
    }
    const float reach = Reach(placement);
    if (reach <= 0.0f) {
        return;
    }
    // In the base's own units, which are the knob's too.
    Vector2 offset = (point - placement.rect.Center()) / placement.scale;
    const float length = glm::length(offset);
    // With a reach of 100, an offset of (120, 160) is 200 long and shrinks to (60, 80), keeping
    // its direction.
    if (length > reach) {
        offset *= reach / length;
    }
    PlaceKnob(offset);
    raw = OutsideDeadZone(offset / reach, deadZone);
}

UIRect* TouchJoystick::Knob() const {
    if (UIRect* set = knob.Get()) {
        return set;
    }
    for (std::size_t i = 0; i < Owner().ChildCount(); ++i) {
        if (UIRect* rect = Owner().Child(i).GetComponent<UIRect>()) {
            return rect;
        }
    }
    return nullptr;
}

void TouchJoystick::PlaceKnob(const Vector2& offset) {
    UIRect* rect = Knob();
    if (rect == nullptr) {
        return;
    }
    // Offsets are added to this first position, not to the current one, so repeated drags do not
    // pile up.
    if (!knobRest) {
        knobRest = rect->anchoredPosition;
    }
    rect->anchoredPosition = *knobRest + offset;
}

}  // namespace aisle
