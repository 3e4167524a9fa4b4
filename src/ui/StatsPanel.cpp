/*
 * Writes text into labels held by handle, skipping those that are gone, and formats amounts
 * through MoneyText. The notification line belongs to one routine at a time: ShowNotification
 * replaces it, and its end or the panel's deactivation blanks the line.
 */
#include "ui/StatsPanel.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/services/Locale.h"
#include "platform/ui/TextLabel.h"
#include "ui/MoneyText.h"

namespace aisle {

StatsPanel::StatsPanel() : StatsPanel(Settings{}) {}

StatsPanel::StatsPanel(const Settings& settings)
    : moneyTxt(settings.moneyTxt),
      addMoneyText(settings.addMoneyText),
      addMoneyTextAnim(settings.addMoneyTextAnim),
      notificationText(settings.notificationText) {}

void StatsPanel::SetLabel(const Handle<TextLabel>& label, const std::string& text) {
    if (TextLabel* live = label.Get()) {
        live->text = text;
    }
}

void StatsPanel::UpdateMoneyText(double money) {
    SetLabel(moneyTxt, MoneyText(GetScene().Service<Locale>(), money));
}

void StatsPanel::AddMoney(double money) {
    if (TextLabel* popUp = addMoneyText.Get()) {
        popUp->Owner().SetActive(true);
    }
    SetLabel(addMoneyText, MoneyText(GetScene().Service<Locale>(), money));
    if (Animator* animator = addMoneyTextAnim.Get()) {
        animator->SetTrigger("Add Money");
    }
}

// The old routine has to stop first, or its end would blank the newer text: with A shown at 0 s
// for 4 s and B at 3 s for 4 s, B would vanish at 4 s instead of 7 s.
void StatsPanel::ShowNotification(const std::string& message, float delay) {
    // Stopping an ended routine is harmless.
    StopRoutine(showNotificationRoutine);
    showNotificationRoutine = StartRoutine(ShowNotificationRoutine(message, delay));
}

// The message is taken by value so the coroutine's frame keeps its own copy.
Routine StatsPanel::ShowNotificationRoutine(std::string message, float delay) {
    SetLabel(notificationText, message);
    co_await WaitSeconds{delay};
    HideNotification();
}

void StatsPanel::HideNotification() {
    SetLabel(notificationText, "");
}

void StatsPanel::OnDeactivated() {
    HideNotification();
}

}  // namespace aisle
