/*
 * Rounds dollars to the nearest cent by working on the number of cents, with exact halves and
 * negative amounts handled apart.
 */
#include "checkout/Cents.h"

#include <cmath>

namespace aisle {

float ToWholeCents(float dollars) {
    const float w = dollars * 100.0f;
    double whole = 0.0;
    const double fraction = std::modf(static_cast<double>(w), &whole);
    float k = 0.0f;
    if (w >= 0.0f) {
        if (fraction == 0.5) {
            // A tie goes to the even cent: 0.125 gives 12.5, so 12 and 0.12; 0.375 gives 37.5, so
            // 38 and 0.38.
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

}  // namespace aisle
