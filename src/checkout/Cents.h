#pragma once

namespace aisle {

// An amount in dollars rounded to whole cents, half to even on the number of cents, held as
// k / 100 in single precision: two amounts of the same number of cents are then the same float
// and compare equal exactly.
float ToWholeCents(float dollars);

}  // namespace aisle
