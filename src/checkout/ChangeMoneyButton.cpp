#include "checkout/ChangeMoneyButton.h"

namespace aisle {

ChangeMoneyButton::ChangeMoneyButton(const Settings& settings)
    : changeMoneySO(settings.changeMoneySO) {}

void ChangeMoneyButton::Tap() {
    if (OnChange.HasHandlers()) {
        OnChange.Raise(changeMoneySO);
    }
}

}  // namespace aisle
