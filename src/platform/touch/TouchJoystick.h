#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/input/InputNames.h"
#include "platform/touch/TouchControl.h"

namespace aisle {

class UIRect;
struct UIPlacement;

// The stick the player walks with on a touch screen: its object is the base (a UIRect with a
// raycast image, usually round) and a child is the knob. A finger that begins on the base drags
// the knob, which stays within `radius` of the base's centre; the stick reads the knob's offset
// over the radius on each axis, so it is round: straight right is 1 on the horizontal axis, a full
// diagonal about 0.71 on each. Within the dead zone it reads 0, and past it the value grows from 0
// again, so there is no jump at its edge. Up on the screen is positive on the vertical axis.
// Lifting the finger puts the knob back and the raw value to 0.
//
// The smoothed value follows the raw one as the keyboard's axes do: it moves toward it at
// `sensitivity` per second while moving away from 0 and at `gravity` per second while coming back
// toward 0 (both 3, so a full push takes a third of a second), and it drops to 0 at once when the
// raw value changes sign. It uses unscaled time: the stick is the player's hand, not the game's
// clock, and must come back to rest while the game is paused.
//
// One finger steers it; a second one on the base is ignored (and does not look around either).
class TouchJoystick : public TouchControl {
public:
    std::string horizontalAxis = input_names::kHorizontal;
    std::string verticalAxis = input_names::kVertical;
    // The knob; when not set, the first child of the base that has a UIRect. Content places it at
    // its rest position, usually the base's centre.
    Handle<UIRect> knob;
    // How far the knob travels, in the base's own units; 0 means half the base's smaller side.
    float radius = 0.0f;
    // A fraction of the radius.
    float deadZone = 0.1f;
    float sensitivity = 3.0f;
    float gravity = 3.0f;

    TouchJoystick() = default;

    Vector2 RawValue() const { return raw; }
    Vector2 Value() const { return value; }
    bool IsHeld() const { return finger.has_value(); }

    float AxisRaw(std::string_view axis) const override;
    float Axis(std::string_view axis) const override;

    // The smoothing rule above, for one axis over one frame.
    static float MoveToward(float current, float target, float sensitivity, float gravity,
                            float seconds);

protected:
    void Press(int fingerId, const Vector2& screenPoint) override;
    void Drag(int fingerId, const Vector2& screenPoint) override;
    void Release(int fingerId) override;
    void EndFrame(float unscaledSeconds) override;
    void ReleaseAll() override;

private:
    void Follow(const Vector2& screenPoint);
    void PlaceKnob(const Vector2& offset);
    UIRect* Knob() const;
    float Reach(const UIPlacement& base) const;

    std::optional<int> finger;
    Vector2 raw{0.0f};
    Vector2 value{0.0f};
    // Where content put the knob, taken when the stick first moves it.
    std::optional<Vector2> knobRest;
};

}  // namespace aisle
