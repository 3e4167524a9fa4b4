#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <set>

#include "platform/core/Random.h"

namespace aisle {
namespace {

TEST(Random, WholeNumbersStayInTheHalfOpenRangeAndReachEveryValue) {
    Random random(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(Random, WholeNumberRangeThatIsEmptyGivesItsMinimum) {
    Random random(1);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(7, 3), 7);
}

TEST(Random, RealNumbersStayInTheClosedRange) {
    Random random(7);
    float lowest = 10.0f, highest = -10.0f;
    for (int i = 0; i < 20000; ++i) {
        const float value = random.Range(4.0f, 10.0f);
        ASSERT_GE(value, 4.0f);
        ASSERT_LE(value, 10.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_LT(lowest, 4.01f);
    EXPECT_GT(highest, 9.99f);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random a(99), b(99), c(100);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        differs = differs || x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

// The seed whose first draw is exactly `draw`: the source's steps undone, one by one, so a test can
// force the lowest, highest or any raw draw without a back door in the source itself.
std::uint64_t SeedForFirstDraw(std::uint64_t draw) {
    auto undoShift = [](std::uint64_t z, int shift) {
        std::uint64_t x = z;
        for (int i = 0; i < 64 / shift + 1; ++i)
            x = z ^ (x >> shift);
        return x;
    };
    auto inverse = [](std::uint64_t odd) {
        std::uint64_t x = odd;  // Newton's steps double the correct low bits each time
        for (int i = 0; i < 6; ++i)
            x *= 2 - odd * x;
        return x;
    };
    std::uint64_t z = undoShift(draw, 31);
    z = undoShift(z * inverse(0x94D049BB133111EBull), 27);
    z = undoShift(z * inverse(0xBF58476D1CE4E5B9ull), 30);
    return z - 0x9E3779B97F4A7C15ull;
}

constexpr std::uint64_t kLowestDraw = 0;
constexpr std::uint64_t kHighestDraw = UINT64_MAX;

TEST(Random, ForcedDrawsComeOutAsAsked) {
    // The top 24 bits make the unit value: all ones is 1, none is 0.
    EXPECT_EQ(Random(SeedForFirstDraw(kHighestDraw)).Value(), 1.0f);
    EXPECT_EQ(Random(SeedForFirstDraw(kLowestDraw)).Value(), 0.0f);
    EXPECT_EQ(Random(SeedForFirstDraw(0x8000000000000000ull)).Value(), 8388608.0f / 16777215.0f);
}

TEST(Random, RealNumbersNeverLeaveTheirRangeEvenAtTheExtremeDraws) {
    const float kTiny = std::nextafter(1.0f, 2.0f);
    const struct {
        float min, max;
    } ranges[] = {
        {-100.0f, -35.7f},    // the top draw once gave -35.6999969
        {-FLT_MAX, FLT_MAX},  // the span itself is beyond a float
        {-FLT_MAX, -FLT_MAX / 3},
        {FLT_MAX / 3, FLT_MAX},
        {0.0f, FLT_TRUE_MIN},  // the smallest step there is
        {1.0f, kTiny},         // two neighbouring floats
        {2.5f, 2.5f},          // min == max
        {-0.0f, 0.0f},
        {0.1f, 0.7f},
        {-1e-30f, 1e30f},
        {-FLT_MAX, 1e-30f},  // far ends of very different sizes
        {123456.7f, 123456.8f},
    };
    const std::uint64_t draws[] = {kLowestDraw,           kHighestDraw, 0xFFFFFF0000000000ull,
                                   0xFFFFFEFFFFFFFFFFull, 1ull << 40,   0x8000000000000000ull};
    for (const auto& range : ranges) {
        for (std::uint64_t draw : draws) {
            SCOPED_TRACE(::testing::Message() << "Range(" << range.min << ", " << range.max
                                              << ") with draw " << std::hex << draw);
            Random random(SeedForFirstDraw(draw));
            const float value = random.Range(range.min, range.max);
            EXPECT_TRUE(std::isfinite(value)) << value;
            EXPECT_GE(value, range.min);
            EXPECT_LE(value, range.max);
        }
        // Both ends are reached, as the range is closed.
        EXPECT_EQ(Random(SeedForFirstDraw(kLowestDraw)).Range(range.min, range.max), range.min);
        EXPECT_EQ(Random(SeedForFirstDraw(kHighestDraw)).Range(range.min, range.max), range.max);
    }
}

}  // namespace
}  // namespace aisle
