#pragma once

#include <functional>
#include <optional>

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class PickableObject;
class ToggleBuildButton;
class UIElement;

// Shows only the touch buttons that can act now: Interact while the view rests on a usable
// object, Throw while something is carried, the building-mode toggle while a boxed unit is,
// Rotate and the toggle's cancel icon while building, Build while the preview stands on free
// space, and no stick or jump while the player serves at the register. It follows the pointer,
// the hands, building mode and the checkout, and the preview every frame.
class MobileControls : public Component {
public:
    // What building mode lets the controls ask: whether a carried object is a boxed unit, and
    // whether the preview stands where a unit may be built (nothing while there is no preview).
    struct BuildingQueries {
        std::function<bool(const PickableObject&)> isUnitBox;
        std::function<std::optional<bool>()> previewPermitted;
    };

    struct Settings {
        Handle<UIElement> interactButton;
        Handle<UIElement> throwButton;
        Handle<UIElement> destroyButton;
        Handle<ToggleBuildButton> toggleBuildModeButton;
        Handle<UIElement> buildButton;
        Handle<UIElement> jumpButton;
        Handle<UIElement> rotateButton;
        Handle<UIElement> joystick;
    };

    MobileControls() = default;
    explicit MobileControls(const Settings& settings);

    UIElement* InteractButton() const { return interactButton.Get(); }
    UIElement* ThrowButton() const { return throwButton.Get(); }
    UIElement* DestroyButton() const { return destroyButton.Get(); }
    ToggleBuildButton* ToggleBuildModeButton() const { return toggleBuildModeButton.Get(); }
    UIElement* BuildButton() const { return buildButton.Get(); }
    UIElement* JumpButton() const { return jumpButton.Get(); }
    UIElement* RotateButton() const { return rotateButton.Get(); }
    UIElement* Joystick() const { return joystick.Get(); }

    void OnStarted() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    // The register and building mode, which sit above the controls, hand them what they follow
    // as they start.
    void FollowCheckout(CallbackList<>& started, CallbackList<>& stopped);
    void FollowBuilding(CallbackList<>& turnedOn, CallbackList<>& turnedOff,
                        BuildingQueries queries);

private:
    void TakeObject(PickableObject* object);
    void ThrowObject();
    void ReleaseObject();
    void DestroyObject();
    void ConstuctionModeOn();
    void ConstructionModeOff();
    void StartCheckOut();
    void StopCheckOut();
    void Attach();

    Handle<UIElement> interactButton;
    Handle<UIElement> throwButton;
    Handle<UIElement> destroyButton;
    Handle<ToggleBuildButton> toggleBuildModeButton;
    Handle<UIElement> buildButton;
    Handle<UIElement> jumpButton;
    Handle<UIElement> rotateButton;
    Handle<UIElement> joystick;
    // Subscriptions let go of their lists whichever goes first, so the player or the store may be
    // gone before the controls without harm.
    CallbackList<bool>::Subscription aimedAtUsable;
    CallbackList<PickableObject*>::Subscription tookObject;
    CallbackList<>::Subscription threwObject, releasedObject, destroyedObject;
    CallbackList<>::Subscription modeOn, modeOff;
    CallbackList<>::Subscription checkOutStarted, checkOutStopped;
    BuildingQueries building;
};

}  // namespace aisle
