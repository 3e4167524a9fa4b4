#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace aisle {

class TouchControlsKit;

// The base of the on-screen controls a phone player steers with (TouchButton, TouchJoystick,
// TouchLookPad): a component on a UI object that belongs to the scene's TouchControlsKit while it
// is active, and is handed by the kit the fingers that begin on it. An inactive control reports
// nothing. Going inactive in the middle of a press lets go of its fingers at once, and the kit
// keeps those fingers spent until they lift, so showing the layout again under a resting thumb
// presses nothing.
//
// Controls update at kFrameOrder -2000, before the input manager (-1000), for one reason: the
// first of them to update makes the kit read this frame's touches, so every reader of the frame,
// whatever its order, sees the same presses.
class TouchControl : public Component {
public:
    static constexpr int kFrameOrder = -2000;

    // This control's share of a named axis this frame, as reported and smoothed; 0 for the axes
    // it does not drive.
    virtual float AxisRaw(std::string_view axis) const {
        (void)axis;
        return 0.0f;
    }
    virtual float Axis(std::string_view axis) const { return AxisRaw(axis); }
    // Whether its axes are shares of a [-1, 1] range (sticks, buttons), which the kit clamps after
    // adding them up, or unbounded motion (the look pad's deltas).
    virtual bool HasBoundedAxes() const { return true; }

    void OnActivated() override;
    void OnDeactivated() override;
    void OnUpdate() final;

protected:
    friend class TouchControlsKit;

    // The kit's calls while it reads one frame's touches, in this order: BeginFrame; for each
    // finger of the frame, Press when it begins on this control, Drag to where it is on each
    // frame it stays down (the frame it lifts too), Release when it lifts or is lost; EndFrame.
    virtual void BeginFrame() {}
    virtual void Press(int fingerId, const Vector2& screenPoint) = 0;
    virtual void Drag(int fingerId, const Vector2& screenPoint) {
        (void)fingerId;
        (void)screenPoint;
    }
    virtual void Release(int fingerId) = 0;
    virtual void EndFrame(float unscaledSeconds) { (void)unscaledSeconds; }
    // Lets go of every finger and reads as untouched from now on, without a release to report: the
    // control is going inactive.
    virtual void ReleaseAll() = 0;
    // Whether a finger that begins within its rectangle but over no UI at all is its own, so that
    // an invisible look area need not be a raycast target that hides the world from the UI's
    // hit tests.
    virtual bool TakesFingersOffUI() const { return false; }
};

}  // namespace aisle
