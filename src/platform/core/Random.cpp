#include "platform/core/Random.h"

#include <cmath>

namespace aisle {

Random::Random(std::uint64_t seed) {
    Seed(seed);
}

void Random::Seed(std::uint64_t seed) {
    state = seed;
}

// splitmix64: small, fast, and the same sequence on every platform, unlike the standard
// distributions.
std::uint64_t Random::Next() {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Reject the top sliver so that every value is equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t draw = Next();
    while (draw >= limit) {
        draw = Next();
    }
    return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
}

float Random::Value() {
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 makes 1 reachable.
    return static_cast<float>(Next() >> 40) / 16777215.0f;
}

float Random::Range(float min, float max) {
    // In double, where the span of any two floats is finite, and through std::lerp, which gives
    // both ends exactly and never steps past them; rounding back to float then cannot either.
    // In float, min + (max - min) * 1 can land a step above max, and the span can be infinite.
    return static_cast<float>(
        std::lerp(static_cast<double>(min), static_cast<double>(max), Value()));
}

}  // namespace aisle
