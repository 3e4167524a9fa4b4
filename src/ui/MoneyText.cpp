#include "ui/MoneyText.h"

#include "platform/services/Locale.h"

namespace aisle {

std::string MoneyText(const Locale& locale, float dollars) {
    // Appended rather than `"$" + ...`: GCC 12 at -O3 warns falsely of overlapping copies there.
    std::string text = "$";
    text += locale.FormatFixed(dollars, 2);
    return text;
}

}  // namespace aisle
