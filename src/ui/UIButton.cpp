#include "ui/UIButton.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/UIButtonControl.h"

namespace aisle {

void UIButton::OnCreated() {
    UIButtonControl* control = Owner().GetComponent<UIButtonControl>();
    if (control == nullptr) {
        Log::Error("The button \"{}\" has no engine button to listen to", Owner().Name());
        return;
    }
    button = Handle<UIButtonControl>(control);
    // Tap is virtual, so a click runs the most-derived one. A member listener is held by handle,
    // so a button destroyed on its own is skipped, never called through a dangling pointer.
    control->AddListener(*this, &UIButton::Tap);
}

void UIButton::OnDestroyed() {
    if (UIButtonControl* control = button.Get()) {
        control->RemoveListener(*this, &UIButton::Tap);
    }
}

void UIButton::Tap() {
    OnTap.Raise();
}

}  // namespace aisle
