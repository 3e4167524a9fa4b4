#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Handle.h"
#include "ui/Panel.h"

namespace aisle {

class ChangeUI;
class UIButton;
class UIText;

// The HUD: the aim mark, the name of what the player points at, the checkout tips and the button
// that leaves the register. The aim hides while the player works the register.
class GamePanel : public Panel {
public:
    Handle<UIElement> Aim;
    Handle<UIText> InteractableName;
    Handle<UIButton> LeaveCheckOutButton;
    Handle<UIText> ScanProductsTipText;
    Handle<UIText> TakeMoneyTipText;
    Handle<aisle::ChangeUI> ChangeUI;

    // Hears the register start and stop serving, to hide and show the aim: the register, which
    // sits above the HUD, gives the panel its two events as it starts.
    void FollowCheckout(CallbackList<>& started, CallbackList<>& stopped);
    void OnDestroyed() override;

private:
    void StartCheckOut();
    void StopCheckOut();

    CallbackList<>::Subscription checkOutStarted, checkOutStopped;
};

}  // namespace aisle
