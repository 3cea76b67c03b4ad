/*
 * Checks that adding to an int stops at INT_MAX or INT_MIN instead of wrapping around.
 */
#include "game/SaturatingInt.h"

#include <gtest/gtest.h>

#include <climits>

TEST(SaturatingIntTest, AddsWithinTheRangeAndStopsAtItsEnds) {
    const struct {
        int value;
        // Wider than the value, so one amount can cross the whole range: INT_MAX plus LLONG_MIN
        // must stop at INT_MIN.
        long long amount;
        int sum;
    } cases[] = {
        {41, 1, 42},
        {INT_MAX - 1, 1, INT_MAX},
        {INT_MAX, 1, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX - 5, 10, INT_MAX},
        {5, -10, -5},
        {INT_MIN + 1, -1, INT_MIN},
        {INT_MIN, -1, INT_MIN},
        {INT_MAX, LLONG_MIN, INT_MIN},
        {INT_MIN, LLONG_MAX, INT_MAX},
        {INT_MAX, -1, INT_MAX - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SaturatingInt::Add(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
}
