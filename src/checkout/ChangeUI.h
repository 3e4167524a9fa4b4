#pragma once

#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Handle.h"
#include "ui/Panel.h"

namespace aisle {

class ChangeMoneyButton;
class ChangeUINotification;
class UIButtonControl;

// The change panel of the HUD: one button per denomination, reset, confirm, and a message line.
// It knows nothing of the sale; the register listens to it.
class ChangeUI : public Panel {
public:
    struct Settings {
        std::vector<Handle<ChangeMoneyButton>> changeMoneyButtons;  // may be left empty
        Handle<UIButtonControl> resetButton;
        Handle<UIButtonControl> confirmChange;
        Handle<ChangeUINotification> notification;
    };

    ChangeUI() = default;
    explicit ChangeUI(Settings settings);

    CallbackList<> OnReset;
    CallbackList<> OnConfirm;

    // The listed buttons, or when none were listed, the active ones under the panel now.
    const std::vector<Handle<ChangeMoneyButton>>& ChangeMoneyButtons();
    ChangeUINotification* Notification() const { return notification.Get(); }
    UIButtonControl* ResetButton() const { return resetButton.Get(); }
    UIButtonControl* ConfirmButton() const { return confirmChange.Get(); }

    void OnCreated() override;

private:
    void ResetChange();
    void ConfirmChange();

    std::vector<Handle<ChangeMoneyButton>> changeMoneyButtons;
    Handle<UIButtonControl> resetButton;
    Handle<UIButtonControl> confirmChange;
    Handle<ChangeUINotification> notification;
};

}  // namespace aisle
