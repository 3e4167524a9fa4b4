#include <gtest/gtest.h>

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

}  // namespace
}  // namespace aisle
