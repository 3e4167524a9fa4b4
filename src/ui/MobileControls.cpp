#include "ui/MobileControls.h"

#include "building/BoxShelf.h"
#include "building/ConstuctionGhost.h"
#include "building/PlayerConstruction.h"
#include "checkout/CashMachine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "player/PickableObject.h"
#include "player/Player.h"
#include "player/PlayerObjectHolder.h"
#include "store/Supermarket.h"
#include "ui/ToggleBuildButton.h"
#include "ui/UIElement.h"

namespace aisle {
namespace {

void SetShown(const Handle<UIElement>& element, bool shown) {
    if (UIElement* live = element.Get()) {
        if (shown) {
            live->Show();
        } else {
            live->Hide();
        }
    }
}

PlayerConstruction* BuildingController(Scene& scene) {
    Player* player = Player::Instance(scene);
    return player != nullptr ? player->PlayerConstruction() : nullptr;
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
    // Each handler goes through a handle: a raise that began before the controls went calls
    // nothing.
    auto to = [self](void (MobileControls::*handler)()) {
        return [self, handler] {
            if (MobileControls* live = self.Get()) {
                (live->*handler)();
            }
        };
    };
    Player* player = Player::Instance(scene);
    if (PlayerObjectHolder* hands = player != nullptr ? player->PlayerObjectHolder() : nullptr) {
        tookObject = hands->OnTakeObject.Subscribe([self](PickableObject* object) {
            if (MobileControls* live = self.Get()) {
                live->TakeObject(object);
            }
        });
        threwObject = hands->OnThrowObject.Subscribe(to(&MobileControls::ThrowObject));
        releasedObject = hands->OnReleaseObject.Subscribe(to(&MobileControls::ReleaseObject));
        destroyedObject = hands->OnDestoryObject.Subscribe(to(&MobileControls::DestroyObject));
    }
    if (PlayerConstruction* construction = BuildingController(scene)) {
        modeOn =
            construction->OnConstuctionModeOn.Subscribe(to(&MobileControls::ConstuctionModeOn));
        modeOff =
            construction->OnConstuctionModeOff.Subscribe(to(&MobileControls::ConstructionModeOff));
    }
    Supermarket* store = Supermarket::Instance(scene);
    if (CashMachine* machine = store != nullptr ? store->CashMachine() : nullptr) {
        checkOutStarted = machine->OnStartCheckOut.Subscribe(to(&MobileControls::StartCheckOut));
        checkOutStopped = machine->OnStopCheckOut.Subscribe(to(&MobileControls::StopCheckOut));
    }
}

void MobileControls::OnDestroyed() {
    // Cancelling checks that each list is still there; nothing of its owner is touched.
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
    const PlayerConstruction* construction = BuildingController(GetScene());
    const ConstuctionGhost* preview = construction != nullptr ? construction->Ghost() : nullptr;
    if (preview == nullptr || preview->IsDestroyRequested()) {
        return;
    }
    // A hidden preview stands nowhere, so there is nothing to build on.
    SetShown(buildButton,
             preview->Owner().ActiveInHierarchy() && preview->IsConstructionPermitted());
}

void MobileControls::TakeObject(PickableObject* object) {
    SetShown(throwButton, true);
    if (object != nullptr && object->Owner().GetComponent<BoxShelf>() != nullptr) {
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
    SetShown(throwButton, false);
    if (ToggleBuildButton* toggle = toggleBuildModeButton.Get()) {
        SetShown(toggle->CancelIcon, true);
    }
    SetShown(rotateButton, true);
}

void MobileControls::ConstructionModeOff() {
    Player* player = Player::Instance(GetScene());
    const PlayerObjectHolder* hands = player != nullptr ? player->PlayerObjectHolder() : nullptr;
    if (hands != nullptr && hands->PickableObject() != nullptr) {
        SetShown(throwButton, true);
    }
    if (ToggleBuildButton* toggle = toggleBuildModeButton.Get()) {
        SetShown(toggle->CancelIcon, false);
    }
    SetShown(buildButton, false);
    SetShown(rotateButton, false);
}

void MobileControls::StartCheckOut() {
    SetShown(interactButton, false);
    SetShown(jumpButton, false);
    SetShown(joystick, false);
}

void MobileControls::StopCheckOut() {
    SetShown(jumpButton, true);
    SetShown(joystick, true);
}

}  // namespace aisle
