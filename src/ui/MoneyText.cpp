/*
 * Both put a literal "$" before the number, so the locale changes only the number's format.
 */
#include "ui/MoneyText.h"

#include "platform/services/Locale.h"

namespace aisle {

std::string MoneyText(const Locale& locale, double dollars) {
    return "$" + locale.FormatFixed(dollars, 2);
}

std::string GeneralMoneyText(const Locale& locale, float dollars) {
    return "$" + locale.FormatGeneral(dollars);
}

}  // namespace aisle
