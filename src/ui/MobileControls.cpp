/*
 * Turns events from the pointer, the hands, building mode and the register into showing and hiding
 * single touch buttons. OnStarted subscribes to the player's events and sets the starting view;
 * FollowCheckout and FollowBuilding add the rest when they are called. Only the build button is
 * polled, in OnUpdate. No mode is stored: each handler changes just the buttons its event
 * concerns, so what is on screen results from the events so far.
 */
#include "ui/MobileControls.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "player/PickableObject.h"
#include "player/Player.h"
#include "player/PlayerInteract.h"
#include "player/PlayerObjectHolder.h"
#include "ui/ToggleBuildButton.h"
#include "ui/UIElement.h"

namespace aisle {
namespace {

// A button whose handle yields nothing is skipped, so callers need no check of their own.
void SetShown(const Handle<UIElement>& element, bool shown) {
    if (UIElement* live = element.Get()) {
        if (shown) {
            live->Show();
        } else {
            live->Hide();
        }
    }
}

}  // namespace

MobileControls::MobileControls(const Settings& settings)
    : interactButton(settings.interactButton),
      throwButton(settings.throwButton),
      destroyButton(settings.destroyButton),
      toggleBuildModeButton(settings.toggleBuildModeButton),
      buildButton(settings.buildButton),
      jumpButton(settings.jumpButton),
      rotateButton(settings.rotateButton),
      joystick(settings.joystick) {}

void MobileControls::OnStarted() {
    Attach();
    SetShown(interactButton, false);
    SetShown(throwButton, false);
    SetShown(destroyButton, false);
    if (ToggleBuildButton* toggle = toggleBuildModeButton.Get()) {
        toggle->Hide();
    }
    SetShown(buildButton, false);
}

void MobileControls::Attach() {
    Scene& scene = GetScene();
    const Handle<MobileControls> self(*this);
    Player* player = Player::Instance(scene);
    if (PlayerInteract* pointer = player != nullptr ? player->PlayerInteract() : nullptr) {
        // The lambda captures a handle, not `this`, so a call after the controls are gone finds
        // null and does nothing.
        aimedAtUsable = pointer->OnAimAtUsable.Subscribe([self](bool usable) {
            if (MobileControls* live = self.Get()) {
                SetShown(live->interactButton, usable);
            }
        });
    }
    if (PlayerObjectHolder* hands = player != nullptr ? player->PlayerObjectHolder() : nullptr) {
        tookObject = hands->OnTakeObject.Subscribe(*this, &MobileControls::TakeObject);
        threwObject = hands->OnThrowObject.Subscribe(*this, &MobileControls::ThrowObject);
        releasedObject = hands->OnReleaseObject.Subscribe(*this, &MobileControls::ReleaseObject);
        destroyedObject = hands->OnDestoryObject.Subscribe(*this, &MobileControls::DestroyObject);
    }
}

void MobileControls::FollowCheckout(CallbackList<>& started, CallbackList<>& stopped) {
    checkOutStarted = started.Subscribe(*this, &MobileControls::StartCheckOut);
    checkOutStopped = stopped.Subscribe(*this, &MobileControls::StopCheckOut);
}

void MobileControls::FollowBuilding(CallbackList<>& turnedOn, CallbackList<>& turnedOff,
                                    BuildingQueries queries) {
    modeOn = turnedOn.Subscribe(*this, &MobileControls::ConstuctionModeOn);
    modeOff = turnedOff.Subscribe(*this, &MobileControls::ConstructionModeOff);
    building = std::move(queries);
}

void MobileControls::OnDestroyed() {
    // Cancelling checks that each list is still there; nothing of its owner is touched.
    aimedAtUsable.Cancel();
    tookObject.Cancel();
    threwObject.Cancel();
    releasedObject.Cancel();
    destroyedObject.Cancel();
    modeOn.Cancel();
    modeOff.Cancel();
    checkOutStarted.Cancel();
    checkOutStopped.Cancel();
}

void MobileControls::OnUpdate() {
    // An unset query, as before FollowBuilding, must not be called: an empty std::function throws.
    // Three answers are possible: true shows Build, false hides it, and no value leaves it as it
    // was.
    const std::optional<bool> permitted =
        building.previewPermitted ? building.previewPermitted() : std::nullopt;
    if (permitted) {
        SetShown(buildButton, *permitted);
    }
}

void MobileControls::TakeObject(PickableObject* object) {
    SetShown(throwButton, true);
    // Throw appears for whatever is taken, but only a boxed unit brings up the building toggle.
    // Without the query, or with a null object, the toggle is left alone.
    if (object != nullptr && building.isUnitBox && building.isUnitBox(*object)) {
        if (ToggleBuildButton* toggle = toggleBuildModeButton.Get()) {
            toggle->Show();
        }
    }
}

void MobileControls::ThrowObject() {
    SetShown(throwButton, false);
    if (ToggleBuildButton* toggle = toggleBuildModeButton.Get()) {
        toggle->Hide();
    }
}

void MobileControls::ReleaseObject() {
    ThrowObject();
}

void MobileControls::DestroyObject() {
    ThrowObject();
}

void MobileControls::ConstuctionModeOn() {
    // Throw gives way to Rotate while building; ConstructionModeOff brings it back if something is
    // still held.
    SetShown(throwButton, false);
    if (ToggleBuildButton* toggle = toggleBuildModeButton.Get()) {
        SetShown(toggle->CancelIcon, true);
    }
    SetShown(rotateButton, true);
}

void MobileControls::ConstructionModeOff() {
    Player* player = Player::Instance(GetScene());
    const PlayerObjectHolder* hands = player != nullptr ? player->PlayerObjectHolder() : nullptr;
    // Throw returns only if something is still in the hands, as it would have nothing to act on
    // otherwise.
    if (hands != nullptr && hands->PickableObject() != nullptr) {
        SetShown(throwButton, true);
    }
    if (ToggleBuildButton* toggle = toggleBuildModeButton.Get()) {
        SetShown(toggle->CancelIcon, false);
    }
    // With no preview OnUpdate leaves Build as it last was, so it has to be hidden here.
    SetShown(buildButton, false);
    SetShown(rotateButton, false);
}

void MobileControls::StartCheckOut() {
    SetShown(interactButton, false);
    SetShown(jumpButton, false);
    SetShown(joystick, false);
}

void MobileControls::StopCheckOut() {
    // Interact is not restored here; it returns with the next OnAimAtUsable that reports true.
    SetShown(jumpButton, true);
    SetShown(joystick, true);
}

}  // namespace aisle
