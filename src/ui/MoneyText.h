#pragma once

#include <string>

namespace aisle {

class Locale;

// An amount of money as the game shows it: "$" and the amount with two decimals in the device's
// number format, without group separators ("$1234.50", or "$1234,50" where a comma is the
// decimal mark).
std::string MoneyText(const Locale& locale, double dollars);

// An amount in the device's general number format: "$" and the shortest form of the amount, with
// no fixed decimals ("$250", "$99.5", or "$99,5" where a comma is the decimal mark). Furniture
// prices are shown this way.
std::string GeneralMoneyText(const Locale& locale, float dollars);

}  // namespace aisle
