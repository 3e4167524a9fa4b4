/*
 * Turns clicks on the reset and confirm controls into the OnReset and OnConfirm events, and hands
 * out the denomination buttons for others to attach to.
 */
#include "checkout/ChangeUI.h"

#include "checkout/ChangeMoneyButton.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIButtonControl.h"

namespace aisle {

ChangeUI::ChangeUI(Settings settings)
    : changeMoneyButtons(std::move(settings.changeMoneyButtons)),
      resetButton(std::move(settings.resetButton)),
      confirmChange(std::move(settings.confirmChange)),
      notification(std::move(settings.notification)) {}

void ChangeUI::OnCreated() {
    // Either control may be absent; its event is then not raised from here.
    if (UIButtonControl* reset = resetButton.Get()) {
        reset->AddListener(*this, &ChangeUI::ResetChange);
    }
    if (UIButtonControl* confirm = confirmChange.Get()) {
        confirm->AddListener(*this, &ChangeUI::ConfirmChange);
    }
}

const std::vector<Handle<ChangeMoneyButton>>& ChangeUI::ChangeMoneyButtons() {
    // The search runs only while the list is empty. Once it has found buttons they are kept, so
    // one activated later is not added, and callers that attach and later detach get the same
    // list.
    if (changeMoneyButtons.empty()) {
        for (ChangeMoneyButton* button : Owner().GetComponentsInChildren<ChangeMoneyButton>()) {
            changeMoneyButtons.emplace_back(*button);
        }
    }
    return changeMoneyButtons;
}

void ChangeUI::ResetChange() {
    OnReset.Raise();
}

void ChangeUI::ConfirmChange() {
    OnConfirm.Raise();
}

}  // namespace aisle
