#pragma once

#include <cstdint>

namespace aisle {

// The one source of random numbers for a run. Seeded from the command line, so a headless run with
// the same seed and input plays the same.
class Random {
public:
    explicit Random(std::uint64_t seed = 1);

    void Seed(std::uint64_t seed);

    // A whole number in [min, max); min itself when max is not above min.
    int Range(int min, int max);
    // A real number in [min, max], both ends included.
    float Range(float min, float max);
    // A real number in [0, 1].
    float Value();

private:
    std::uint64_t Next();

    std::uint64_t state;
};

}  // namespace aisle
