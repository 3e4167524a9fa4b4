#pragma once

#include "platform/core/Handle.h"
#include "ui/Panel.h"

namespace aisle {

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

private:
    void StartCheckOut();
    void StopCheckOut();
};

}  // namespace aisle
