/*
 * Routes the frame's touches to on-screen controls and answers button and axis queries from the
 * state those controls hold. Refresh drives it: controls start their frame, Read matches each
 * touch to a finger record, vanished fingers are released, and controls end their frame. A finger
 * gets its holder when it begins and keeps it until it lifts or the control is unregistered; it
 * never passes to another control. Queries do not refresh, so they reflect the last Refresh.
 */
#include "platform/touch/TouchControlsKit.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/touch/TouchButton.h"
#include "platform/touch/TouchControl.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIRect.h"
#include "platform/ui/UISystem.h"

namespace aisle {

namespace {

// Whether a point is inside the object's rectangle; an object without a UIRect covers its parent,
// up to its canvas, which covers the screen.
bool Covers(const GameObject& object, const Vector2& screenPoint) {
    // The nearest UIRect going upwards decides alone; rectangles further up are not consulted.
    for (const GameObject* o = &object; o != nullptr; o = o->Parent()) {
        if (const UIRect* rect = o->GetComponent<UIRect>()) {
            return rect->ContainsScreenPoint(screenPoint);
        }
        if (o->GetComponent<Canvas>() != nullptr) {
            break;
        }
    }
    // Reached at a canvas without a rectangle of its own, or at the top of the tree: the area
    // counts as the whole screen.
    return true;
}

}  // namespace

TouchControlsKit& TouchControlsKit::Install(Scene& scene, std::vector<std::string> knownNames) {
    auto kit = std::make_shared<TouchControlsKit>(scene, std::move(knownNames));
    // One kit is stored under both types, so code asking for TouchControls reads the same object
    // the controls register with.
    scene.SetService<TouchControlsKit>(kit);
    scene.SetService<TouchControls>(kit);
    return *kit;
}

TouchControlsKit::TouchControlsKit(Scene& scene, std::vector<std::string> knownNames)
    : scene(scene), knownNames(std::move(knownNames)) {}
TouchControlsKit::~TouchControlsKit() = default;

void TouchControlsKit::CheckName(std::string_view name, std::string_view where) const {
    // An empty list of known names turns the check off.
    if (knownNames.empty() ||
        std::find(knownNames.begin(), knownNames.end(), name) != knownNames.end()) {
        return;
    }
    // The key contains the name, so one unknown name does not silence the warning for another.
    scene.WarnOnce(fmt::format("touch-name/{}", name),
                   fmt::format("The touch controls know no button or axis \"{}\" ({}): it reads "
                               "as up and 0",
                               name, where));
}

void TouchControlsKit::Register(TouchControl& control) {
    if (const auto* button = dynamic_cast<const TouchButton*>(&control)) {
        CheckName(button->name, fmt::format("the button on \"{}\"", control.Owner().Name()));
    }
    // Registering twice would list the control twice, and SumAxis would then count its axis
    // double.
    if (!IsRegistered(&control)) {
        controls.emplace_back(control);
    }
}

void TouchControlsKit::Unregister(TouchControl& control) {
    // Also sweeps out handles whose control is gone.
    std::erase_if(controls, [&control](const Handle<TouchControl>& h) {
        return h.IsGone() || h.Get() == &control;
    });
    // The finger record stays, without a holder. Its later moves and its lift then reach no
    // control, and since only a beginning touch looks for one, a control shown again under it is
    // not pressed.
    for (Finger& finger : fingers) {
        if (finger.holder == &control) {
            finger.holder.Reset();
        }
    }
}

bool TouchControlsKit::IsRegistered(const TouchControl* control) const {
    return control != nullptr &&
           std::any_of(controls.begin(), controls.end(),
                       [control](const Handle<TouchControl>& h) { return h == control; });
}

std::vector<TouchControl*> TouchControlsKit::Controls() const {
    std::vector<TouchControl*> live;
    for (const Handle<TouchControl>& handle : controls) {
        if (TouchControl* control = handle.Get()) {
            live.push_back(control);
        }
    }
    return live;
}

TouchControl* TouchControlsKit::HolderOf(int fingerId) const {
    for (const Finger& finger : fingers) {
        // A lifted record may linger while Input still reports the touch; it no longer holds
        // anything.
        if (finger.id == fingerId && !finger.lifted) {
            return finger.holder.Get();
        }
    }
    return nullptr;
}

TouchControl* TouchControlsKit::ControlAt(const Vector2& screenPoint) const {
    // No UI system: no canvas, so nothing on the screen to land on.
    const UISystem* ui = scene.FindService<UISystem>();
    GameObject* hit = ui != nullptr ? ui->HitTest(screenPoint) : nullptr;
    // Climbs from the object hit, so a touch on a button's label or icon finds the button above
    // it. The climb ends at the canvas, after the canvas object's own controls have been tried.
    for (GameObject* object = hit; object != nullptr; object = object->Parent()) {
        for (TouchControl* control : object->GetComponents<TouchControl>()) {
            // A control that is present but not registered, such as an inactive one, is passed
            // over and the climb goes on.
            if (IsRegistered(control)) {
                return control;
            }
        }
        if (object->GetComponent<Canvas>() != nullptr) {
            break;
        }
    }
    // Other UI was hit, so the finger belongs to that UI and must not fall through to a look area
    // behind it.
    if (hit != nullptr) {
        return nullptr;
    }
    // The latest to become active is taken as the one on top.
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        TouchControl* control = it->Get();
        if (control != nullptr && control->TakesFingersOffUI() &&
            Covers(control->Owner(), screenPoint)) {
            return control;
        }
    }
    return nullptr;
}

TouchControlsKit::Finger* TouchControlsKit::Find(int id) {
    for (Finger& finger : fingers) {
        if (finger.id == id) {
            return &finger;
        }
    }
    return nullptr;
}

void TouchControlsKit::Forget(Finger& finger) {
    // A lifted finger has had its Release already; this check prevents a second one.
    if (TouchControl* holder = finger.holder.Get(); holder != nullptr && !finger.lifted) {
        holder->Release(finger.id);
    }
    finger.holder.Reset();
    finger.lifted = true;
}

void TouchControlsKit::Read(const Touch& touch) {
    Finger* known = Find(touch.fingerId);
    // Input may report an ended touch again. Marking it seen keeps its record; if the record were
    // dropped, the next report would look like an unknown finger's end and tap the control a
    // second time.
    if (known != nullptr && known->lifted && touch.phase != TouchPhase::Began) {
        known->seen = true;  // its end was read already
        return;
    }
    switch (touch.phase) {
        case TouchPhase::Began: {
            if (known != nullptr) {
                // A new finger under an id whose old one was never seen to lift.
                Forget(*known);
                // Forget marked the record as lifted; the new finger reuses it, and left lifted,
                // its moves would be ignored.
                known->lifted = false;
            } else {
                fingers.push_back(Finger{touch.fingerId});
                known = &fingers.back();
            }
            known->seen = true;
            TouchControl* control = ControlAt(touch.position);
            // The holder is stored even when no control was found, so a finger that began on
            // nothing stays without one wherever it slides.
            known->holder = Handle<TouchControl>(control);
            if (control != nullptr) {
                control->Press(touch.fingerId, touch.position);
            }
            break;
        }
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (known == nullptr) {
                // Down before the controls looked: not a press of anything.
                fingers.push_back(Finger{touch.fingerId});
                known = &fingers.back();
            } else if (TouchControl* holder = known->holder.Get()) {
                holder->Drag(touch.fingerId, touch.position);
            }
            known->seen = true;
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            if (known == nullptr) {
                fingers.push_back(Finger{touch.fingerId});
                known = &fingers.back();
                // A tap that began and ended between two frames still taps; a cancelled one
                // does not.
                if (touch.phase == TouchPhase::Ended) {
                    if (TouchControl* control = ControlAt(touch.position)) {
                        // Both calls in one frame set a button's down and up edges while leaving
                        // it not held.
                        control->Press(touch.fingerId, touch.position);
                        control->Release(touch.fingerId);
                    }
                }
            } else if (TouchControl* holder = known->holder.Get()) {
                // Drag comes first so that movement made in the lifting frame still counts.
                holder->Drag(touch.fingerId, touch.position);
                holder->Release(touch.fingerId);
            }
            known->holder.Reset();
            // The record outlives the lift and goes in the first refresh where Input no longer
            // reports the finger.
            known->lifted = true;
            known->seen = true;
            break;
    }
}

void TouchControlsKit::Refresh() {
    const long frame = scene.GetClock().FrameCount();
    // Reading twice in a frame would clear the edges in BeginFrame and lose this frame's presses.
    if (frame == refreshedFrame) {
        return;
    }
    refreshedFrame = frame;
    std::erase_if(controls, [](const Handle<TouchControl>& h) { return h.IsGone(); });
    // A snapshot: the controls' calls below cannot register anything, but a snapshot makes that
    // no concern of this loop.
    const std::vector<TouchControl*> active = Controls();
    // Edges of the last frame must be cleared before any touch is read, or the new presses would
    // be wiped with them.
    for (TouchControl* control : active) {
        control->BeginFrame();
    }

    for (Finger& finger : fingers) {
        finger.seen = false;
    }
    const Input& input = scene.Service<Input>();
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Touch touch = input.GetTouch(i);
        // A locked cursor does not point at the screen's controls. If the mouse was holding one
        // when the lock began, skipping it leaves its record unseen, and the loop below releases
        // it.
        if (touch.fingerId == Input::kMouseFingerId && input.IsCursorLocked()) {
            continue;
        }
        Read(touch);
    }
    // Fingers Input no longer reports left without an end (the mouse's stand-in does when a real
    // finger comes down).
    for (Finger& finger : fingers) {
        if (!finger.seen) {
            Forget(finger);
        }
    }
    // Dropped only after Forget has told the holders. The id is then unknown again, ready for a
    // new finger.
    std::erase_if(fingers, [](const Finger& f) { return !f.seen; });

    // Unscaled time, so the controls' end-of-frame work does not follow the game's time scale.
    const float seconds = scene.GetClock().UnscaledDeltaTime();
    for (TouchControl* control : active) {
        control->EndFrame(seconds);
    }
}

// The member pointer picks which state is asked (down, held or up), so the three button queries
// share one search. Several buttons may share a name; one in that state is enough.
bool TouchControlsKit::AnyButton(std::string_view name, bool (TouchButton::*state)() const) const {
    for (const Handle<TouchControl>& handle : controls) {
        // An expired handle and a control that is not a button both come out null here, so one
        // check covers them.
        const auto* button = dynamic_cast<const TouchButton*>(handle.Get());
        if (button != nullptr && button->name == name && (button->*state)()) {
            return true;
        }
    }
    return false;
}

// Adds up the controls' shares in two sums, because sticks and buttons have a limited range while
// look motion does not.
float TouchControlsKit::SumAxis(std::string_view name,
                                float (TouchControl::*read)(std::string_view) const) const {
    float bounded = 0.0f;
    float motion = 0.0f;
    for (const Handle<TouchControl>& handle : controls) {
        if (const TouchControl* control = handle.Get()) {
            (control->HasBoundedAxes() ? bounded : motion) += (control->*read)(name);
        }
    }
    // Two held buttons of one name give 1 + 1 = 2, clamped to 1; a motion share of 3.5 is added
    // afterwards, giving 4.5. Clamping the total instead would cut fast look motion down to 1.
    return std::clamp(bounded, -1.0f, 1.0f) + motion;
}

bool TouchControlsKit::GetButtonDown(std::string_view name) const {
    // An unknown name only warns; the search still runs, so a button registered under that name is
    // still read.
    CheckName(name, "asked for");
    return AnyButton(name, &TouchButton::WentDown);
}

bool TouchControlsKit::GetButton(std::string_view name) const {
    CheckName(name, "asked for");
    return AnyButton(name, &TouchButton::IsHeld);
}

bool TouchControlsKit::GetButtonUp(std::string_view name) const {
    CheckName(name, "asked for");
    return AnyButton(name, &TouchButton::WentUp);
}

float TouchControlsKit::GetAxisRaw(std::string_view name) const {
    CheckName(name, "asked for");
    // Raw and smoothed queries differ only in the method passed; a control that does not override
    // Axis gives the same value for both.
    return SumAxis(name, &TouchControl::AxisRaw);
}

float TouchControlsKit::GetAxis(std::string_view name) const {
    CheckName(name, "asked for");
    return SumAxis(name, &TouchControl::Axis);
}

}  // namespace aisle
