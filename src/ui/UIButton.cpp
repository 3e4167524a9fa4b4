#include "ui/UIButton.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/UIButtonControl.h"

namespace aisle {

void UIButton::OnCreated() {
    UIButtonControl* control = Owner().GetComponent<UIButtonControl>();
    if (control == nullptr) {
        Log::Error("The button \"{}\" has no engine button to listen to", Owner().Name());
        return;
    }
    button = Handle<UIButtonControl>(control);
    // Through the handle and virtual dispatch, so the most-derived Tap runs.
    Handle<UIButton> self(this);
    clickToken = control->AddListener([self] {
        if (UIButton* live = self.Get()) {
            live->Tap();
        }
    });
}

void UIButton::OnDestroyed() {
    if (UIButtonControl* control = button.Get()) {
        control->RemoveListener(clickToken);
    }
}

void UIButton::Tap() {
    OnTap.Raise();
}

}  // namespace aisle
