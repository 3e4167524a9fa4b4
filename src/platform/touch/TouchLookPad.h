#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/input/Input.h"
#include "platform/input/InputNames.h"
#include "platform/touch/TouchControl.h"

namespace aisle {

// The area of the touch layout that turns the view, usually the right half of the screen: a
// finger that begins in it drags the view as the mouse does. Its axes ("Mouse X", "Mouse Y") are
// the finger's motion this frame in screen pixels times `sensitivity`, which is the mouse's own
// scale, so a drag turns the view as far as moving the mouse as far would; up on the screen is
// positive, as for the mouse. They read 0 on frames the finger does not move, and are not
// smoothed, as mouse motion is not.
//
// It needs no image: a finger that begins in its rectangle over no UI at all is its own, so the
// world under it stays "not over the UI" for the game's hit tests. A finger that begins on a button
// or on the stick belongs to that control, and one that begins on other UI to nobody. One finger
// looks at a time.
class TouchLookPad : public TouchControl {
public:
    std::string horizontalAxis = input_names::kMouseX;
    std::string verticalAxis = input_names::kMouseY;
    // Axis units per screen pixel of drag.
    float sensitivity = Input::kMouseAxisScale;

    TouchLookPad() = default;

    // How far the looking finger moved this frame, in screen pixels.
    Vector2 Delta() const { return delta; }
    bool IsDragging() const { return finger.has_value(); }

    float AxisRaw(std::string_view axis) const override;
    bool HasBoundedAxes() const override { return false; }

protected:
    void BeginFrame() override { delta = Vector2{0.0f}; }
    void Press(int fingerId, const Vector2& screenPoint) override;
    void Drag(int fingerId, const Vector2& screenPoint) override;
    void Release(int fingerId) override;
    void ReleaseAll() override;
    bool TakesFingersOffUI() const override { return true; }

private:
    std::optional<int> finger;
    Vector2 last{0.0f};
    Vector2 delta{0.0f};
};

}  // namespace aisle
