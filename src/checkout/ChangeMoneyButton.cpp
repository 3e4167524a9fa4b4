/*
 * Sends its denomination to the OnChange listeners when tapped; ChangeController is one.
 */
#include "checkout/ChangeMoneyButton.h"

namespace aisle {

ChangeMoneyButton::ChangeMoneyButton(const Settings& settings)
    : changeMoneySO(settings.changeMoneySO) {}

void ChangeMoneyButton::Tap() {
    OnChange.Raise(changeMoneySO);
}

}  // namespace aisle
