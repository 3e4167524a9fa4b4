#pragma once

#include <cstdint>
#include <optional>

namespace aisle {

// An amount in dollars rounded to whole cents, half to even on the number of cents, held as
// k / 100 in single precision: two amounts of the same number of cents are then the same float
// and compare equal exactly. The till counts a sale this way; the store's balance and every
// price it charges are whole cents as integers (below).
float ToWholeCents(float dollars);

// The most the store's balance holds: $10 trillion, far past any trade, and small enough that
// the saved amount in dollars (a double) still tells every cent apart.
inline constexpr std::int64_t kMaxCents = 1'000'000'000'000'000;

// A price or a till amount in dollars as a count of cents, to the nearest cent (half to even),
// taken from the float's exact value: 1.1f (1.10000002...) is 110. Not a number is 0, and an
// amount beyond the balance's limit is that limit, with its sign.
std::int64_t ToCents(float dollars);
// The count of cents in dollars as the nearest double, as the save keeps the balance: it turns
// back into the same count through DollarsToCents.
double CentsToDollars(std::int64_t cents);
// A saved amount in dollars as cents; nothing when it is not finite or beyond the limit either
// way.
std::optional<std::int64_t> DollarsToCents(double dollars);

}  // namespace aisle
