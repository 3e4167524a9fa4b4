#include "checkout/ChangeUINotification.h"

#include "platform/animation/Animator.h"
#include "platform/ui/TextLabel.h"

namespace aisle {

ChangeUINotification::ChangeUINotification(Settings settings)
    : anim(std::move(settings.anim)), messageText(std::move(settings.messageText)) {}

void ChangeUINotification::ShowNotification(const std::string& text, float duration) {
    if (TextLabel* label = messageText.Get()) {
        label->text = text;
    }
    if (Animator* animator = anim.Get()) {
        animator->SetTrigger("Show");
    }
    if (hideRoutine.IsSet()) {
        StopRoutine(hideRoutine);
    }
    hideRoutine = StartRoutine(HideRoutine(duration));
}

void ChangeUINotification::HideNotification() {
    if (Animator* animator = anim.Get()) {
        animator->SetTrigger("Hide");
    }
}

// Hidden with the panel, the wait ends without its hide: the line is cleared here instead, so an
// old message is not on screen at the next sale.
void ChangeUINotification::OnDeactivated() {
    if (TextLabel* label = messageText.Get()) {
        label->text.clear();
    }
    hideRoutine = {};
}

Routine ChangeUINotification::HideRoutine(float delay) {
    co_await WaitSeconds{delay};
    HideNotification();
}

}  // namespace aisle
