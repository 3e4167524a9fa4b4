#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/input/TouchControls.h"

namespace aisle {

class Scene;
class TouchButton;
class TouchControl;
struct Touch;

// The touch layout as the game reads it: the scene service that gathers the active touch controls
// (buttons, sticks, look pads), hands each finger to the control it began on, and answers the
// game's questions by name. Content that places controls installs it, `TouchControlsKit::Install`,
// as the scene's TouchControlsKit and its TouchControls both; nothing makes one on the side, and a
// control on a scene without one warns once and presses nothing. A scene whose content places no
// control keeps NullTouchControls.
//
// Once per frame, when the first control updates (kFrameOrder -2000, before the input manager),
// it reads the frame's touches: a finger that begins is given to the control under it by the UI's
// hit test (the topmost raycast target, or the object above it that carries a control), or, over
// no UI at all, to a look pad whose rectangle holds it. A finger that began on other UI, or before
// the controls were there to see it, or on a control that has since gone inactive, is spent until
// it lifts. With the cursor free, the left mouse button is a finger (Input's kMouseFingerId); with
// the cursor locked the mouse steers the view and is nobody's finger. Readers that run earlier than
// -2000 in a frame see the previous frame's state.
//
// Names are matched exactly; a name no active control has reads as up and 0. Installed with the
// names the game reads, the kit warns once for any other name asked of it or given to a button.
// Axes of several
// controls add up: a stick's or button's shares clamped to [-1, 1], a look pad's deltas added
// after, unclamped.
class TouchControlsKit final : public TouchControls {
public:
    // Makes the scene's kit and its TouchControls; `knownNames` are every button and axis the
    // game reads (none: no names are checked). Install before the controls become active.
    static TouchControlsKit& Install(Scene& scene, std::vector<std::string> knownNames = {});
    explicit TouchControlsKit(Scene& scene, std::vector<std::string> knownNames = {});
    ~TouchControlsKit() override;
    TouchControlsKit(const TouchControlsKit&) = delete;
    TouchControlsKit& operator=(const TouchControlsKit&) = delete;

    bool GetButtonDown(std::string_view name) const override;
    bool GetButton(std::string_view name) const override;
    bool GetButtonUp(std::string_view name) const override;
    float GetAxisRaw(std::string_view name) const override;
    float GetAxis(std::string_view name) const override;

    // Reads this frame's touches into the controls; later calls in the same frame do nothing.
    void Refresh();

    // The active controls, in the order they became active, for the current call only.
    std::vector<TouchControl*> Controls() const;
    // The control a finger that is down now began on, for the current call only; nullptr for a
    // spent or unknown finger.
    TouchControl* HolderOf(int fingerId) const;

private:
    friend class TouchControl;

    struct Finger {
        int id = 0;
        Handle<TouchControl> holder;  // empty: spent until it lifts
        bool lifted = false;          // its end was read; kept until Input lets it go
        bool seen = false;
    };

    void Register(TouchControl& control);
    void Unregister(TouchControl& control);
    bool IsRegistered(const TouchControl* control) const;
    // Whether the game reads a name; warns once when it does not.
    void CheckName(std::string_view name, std::string_view where) const;
    TouchControl* ControlAt(const Vector2& screenPoint) const;
    Finger* Find(int id);
    void Read(const Touch& touch);
    void Forget(Finger& finger);
    bool AnyButton(std::string_view name, bool (TouchButton::*state)() const) const;
    float SumAxis(std::string_view name, float (TouchControl::*read)(std::string_view) const) const;

    Scene& scene;
    std::vector<std::string> knownNames;
    std::vector<Handle<TouchControl>> controls;
    std::vector<Finger> fingers;
    long refreshedFrame = -1;
};

}  // namespace aisle
