/*
 * Holds a button's listeners in two lists and raises both on a click that CanClick allows, running
 * the content's list before the one game code can add to, detach from or clear.
 */
#include "platform/ui/UIButtonControl.h"

namespace aisle {

void UIButtonControl::AddContentListener(std::function<void()> listener) {
    contentListeners.Attach(std::move(listener));
}

UIButtonControl::Token UIButtonControl::AddListener(std::function<void()> listener) {
    return codeListeners.Attach(std::move(listener));
}

void UIButtonControl::RemoveListener(Token token) {
    codeListeners.Detach(token);
}

void UIButtonControl::RemoveAllListeners() {
    codeListeners.Clear();
}

bool UIButtonControl::CanClick() const {
    return interactable && IsActiveAndEnabled();
}

bool UIButtonControl::Click() {
    if (!CanClick()) {
        return false;
    }
    // Both groups as they are now, before any listener runs.
    const auto content = contentListeners.Snap();
    const auto code = codeListeners.Snap();
    content.Raise();
    code.Raise();
    return true;
}

Color UIButtonControl::CurrentTint() const {
    // Checked first, so a button disabled while held down shows the disabled colour, not the
    // pressed one.
    if (!interactable) {
        return disabledColor;
    }
    return pressed ? pressedColor : normalColor;
}

}  // namespace aisle
