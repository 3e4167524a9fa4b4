#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace aisle {

class Animator;
class TextLabel;

// The money display with its pop-up of each amount earned, and one timed notification line for
// short messages ("No products to place", a delivered order, not enough money).
class StatsPanel : public Component {
public:
    struct Settings {
        Handle<TextLabel> moneyTxt;
        Handle<TextLabel> addMoneyText;
        Handle<Animator> addMoneyTextAnim;
        Handle<TextLabel> notificationText;
    };

    StatsPanel();
    explicit StatsPanel(const Settings& settings);

    void UpdateMoneyText(double money);
    // Pops up the amount just earned (not the new balance).
    void AddMoney(double money);
    // Shows the message for `delay` seconds of game time; a newer message replaces it at once
    // and only the newest one clears the line.
    void ShowNotification(const std::string& message, float delay);

    // Hiding the panel ends the routine that would clear the line: clear it now instead, so no
    // message is left stuck when the panel comes back.
    void OnDeactivated() override;

private:
    Routine ShowNotificationRoutine(std::string message, float delay);
    void HideNotification();
    void SetLabel(const Handle<TextLabel>& label, const std::string& text);

    Handle<TextLabel> moneyTxt;
    Handle<TextLabel> addMoneyText;
    Handle<Animator> addMoneyTextAnim;
    Handle<TextLabel> notificationText;
    RoutineHandle showNotificationRoutine;
};

}  // namespace aisle
