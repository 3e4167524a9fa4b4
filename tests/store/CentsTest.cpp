#include <gtest/gtest.h>

#include <cmath>

#include "store/Cents.h"

namespace aisle {
namespace {

// Half a cent goes to the even cent: a till that always rounded halves up would hand out a cent
// too much on every other such sale.
TEST(Cents, AmountsRoundToWholeCentsHalfToEven) {
    struct Case {
        float dollars;
        float cents;  // expected, as k / 100
    };
    const Case cases[] = {
        {12.875f, 12.88f},         // 1287.5: odd whole part, up
        {5.625f, 5.62f},           // 562.5: even whole part, stays
        {0.99f * 1.5f, 1.48f},     // 148.5 once in single precision: even, stays
        {4.75f * 1.5f, 7.12f},     // 712.5: even, stays
        {0.125f, 0.12f},           // 12.5
        {0.375f, 0.38f},           // 37.5
        {-12.875f, -12.88f},       // -1287.5: odd, away from zero
        {-5.625f, -5.62f},         // -562.5: even, stays
        {-0.125f, -0.12f},         //
        {0.1f + 0.2f, 0.30f},      // 30.000002: not a half, to the nearest
        {4.996f, 5.0f},            //
        {4.994f, 4.99f},           //
        {-3.2f, -3.2f},            //
        {0.0f, 0.0f},              //
        {0.004f, 0.0f},            //
        {0.015f, 0.02f},           // 1.5 once in single precision: odd, up
        {0.025f, 0.02f},           // 2.5: even, stays
        {20.0f - 7.125f, 12.88f},  // change from 20 for a total of 7.125
        {10.0f - 4.375f, 5.62f},   // change from 10 for a total of 4.375
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToWholeCents(c.dollars), c.cents) << c.dollars;
    }
}

// Two amounts of the same number of cents must be the same float, whatever sum they came from:
// the register compares the counted change with the change due exactly.
TEST(Cents, AnAmountOfWholeCentsIsOneFloatHoweverItWasReached) {
    EXPECT_EQ(ToWholeCents(ToWholeCents(0.1f) + 0.2f), ToWholeCents(0.3f));
    EXPECT_EQ(ToWholeCents(ToWholeCents(ToWholeCents(0.05f) + 0.05f) + 0.2f), 0.30f);
    for (int k = -20000; k <= 20000; ++k) {
        const float amount = static_cast<float>(k) / 100.0f;
        ASSERT_EQ(ToWholeCents(amount), amount) << k << " cents do not stay put";
    }
    // Counting out 3.33 a cent at a time lands on the very float of 3.33.
    float counted = 0.0f;
    for (int i = 0; i < 333; ++i) {
        counted = ToWholeCents(counted + 0.01f);
    }
    EXPECT_EQ(counted, ToWholeCents(3.33f));
}

}  // namespace
}  // namespace aisle
