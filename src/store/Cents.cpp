/*
 * Turns dollar amounts into cents and back, settling ties on the even cent. The integer
 * conversions share RoundHalfToEven and the kMaxCents limit but treat bad input differently:
 * ToCents always yields a number, while DollarsToCents yields nothing, so its caller can tell a
 * bad amount apart. ToWholeCents does its own rounding and stays in single precision.
 */
#include "store/Cents.h"

#include <cmath>

namespace aisle {

float ToWholeCents(float dollars) {
    const float w = dollars * 100.0f;
    double whole = 0.0;
    const double fraction = std::modf(static_cast<double>(w), &whole);
    float k = 0.0f;
    if (w >= 0.0f) {
        // A tie goes to the even neighbour: 250.5 gives 250 and 251.5 gives 252.
        if (fraction == 0.5) {
            k = static_cast<float>(std::fmod(whole, 2.0) == 0.0 ? whole : whole + 1.0);
        } else {
            k = std::floor(w + 0.5f);
        }
    } else {
        if (fraction == -0.5) {
            k = static_cast<float>(std::fmod(whole, 2.0) == 0.0 ? whole : whole - 1.0);
        } else {
            k = std::ceil(w - 0.5f);
        }
    }
    return k / 100.0f;
}

namespace {

// Half to even, as std::nearbyint does in the default rounding mode, written out so that no
// caller's rounding mode changes a price.
double RoundHalfToEven(double value) {
    const double down = std::floor(value);
    const double rest = value - down;
    if (rest > 0.5) {
        return down + 1.0;
    }
    if (rest < 0.5) {
        return down;
    }
    return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

}  // namespace

std::int64_t ToCents(float dollars) {
    if (std::isnan(dollars)) {
        return 0;
    }
    const double cents = RoundHalfToEven(static_cast<double>(dollars) * 100.0);
    // The limit is applied before the cast, since converting a double outside the integer's range,
    // infinity included, is undefined.
    if (cents >= static_cast<double>(kMaxCents)) {
        return kMaxCents;
    }
    if (cents <= -static_cast<double>(kMaxCents)) {
        return -kMaxCents;
    }
    return static_cast<std::int64_t>(cents);
}

double CentsToDollars(std::int64_t cents) {
    return static_cast<double>(cents) / 100.0;
}

std::optional<std::int64_t> DollarsToCents(double dollars) {
    if (!std::isfinite(dollars)) {
        return std::nullopt;
    }
    const double cents = RoundHalfToEven(dollars * 100.0);
    if (std::fabs(cents) > static_cast<double>(kMaxCents)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(cents);
}

}  // namespace aisle
