/*
 * Checks a shared random generator through its static calls: replay from a seed, the bounds of int
 * and float ranges, and rough evenness of the draws. The generator's state is global, so the
 * fixture resets it around each test and the seed or the reset decides what follows. The
 * statistical checks use enough draws that chance failures are very unlikely.
 */
#include "engine/system/Random.h"
#include "engine/system/StaticReset.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

namespace {
// Each round takes a value, an int and a float range in a fixed order, so comparing two results
// covers the three kinds of draw at once. The ints stay below 1000 and convert to float exactly,
// which keeps == meaningful.
std::vector<float> Draws(int n) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(Random::value());
        out.push_back(float(Random::Range(0, 1000)));
        out.push_back(Random::Range(-5.0f, 5.0f));
    }
    return out;
}
} // namespace

class RandomTest : public ::testing::Test {
  protected:
    // The reset runs on both sides so that a seed set here neither depends on nor leaks into
    // another test.
    void SetUp() override { StaticReset::ResetAll(); }
    void TearDown() override { StaticReset::ResetAll(); }
};

TEST_F(RandomTest, ASeedReplaysTheSameSequence) {
    Random::InitState(1234);
    EXPECT_EQ(Random::seed(), 1234u);
    auto first = Draws(50);
    Random::InitState(1234);
    EXPECT_EQ(Draws(50), first);
    Random::InitState(1235);
    EXPECT_NE(Draws(50), first);
}

TEST_F(RandomTest, AStaticResetRestartsTheDefaultSequence) {
    auto fresh = Draws(20);
    Draws(7);
    StaticReset::ResetAll();
    EXPECT_EQ(Random::seed(), Random::DefaultSeed);
    EXPECT_EQ(Draws(20), fresh);
}

TEST_F(RandomTest, IntRangeExcludesTheTopAndHitsEveryOtherValue) {
    struct Case {
        int min, max, lowest, highest;
    } cases[] = {
        {0, 3, 0, 2},   {-2, 2, -2, 1}, {5, 6, 5, 5}, {7, 7, 7, 7}, // empty range gives min
        {10, 5, 6, 10},                                             // reversed: max+1..min
    };
    for (auto c : cases) {
        std::map<int, int> seen;
        // The widest case has five values, so 2000 draws practically cannot miss one.
        for (int i = 0; i < 2000; ++i)
            seen[Random::Range(c.min, c.max)]++;
        EXPECT_EQ(seen.begin()->first, c.lowest) << c.min << ".." << c.max;
        EXPECT_EQ(seen.rbegin()->first, c.highest) << c.min << ".." << c.max;
        // With both ends already checked, the count shows there is no gap: for {10, 5} it is 10 -
        // 6 + 1 = 5.
        EXPECT_EQ(int(seen.size()), c.highest - c.lowest + 1) << c.min << ".." << c.max;
    }
}

TEST_F(RandomTest, IntRangeIsEvenAndSafeAtTheLimits) {
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i)
        counts[Random::Range(0, 6)]++;
    // The spread of each count is about 91, so 500 leaves more than five deviations.
    for (int n : counts)
        EXPECT_NEAR(n, 10000, 500);
    bool negative = false, positive = false;
    for (int i = 0; i < 200; ++i) {
        // The width of this range does not fit in an int.
        int v = Random::Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST_F(RandomTest, FloatRangeStaysWithinBothEnds) {
    float lo = 1e9f, hi = -1e9f, sum = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        float v = Random::Range(2.0f, 3.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 3.0f);
        float r = Random::Range(3.0f, 2.0f); // either order
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 3.0f);
        float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        sum += u;
    }
    EXPECT_LT(lo, 2.001f);
    EXPECT_GT(hi, 2.999f);
    EXPECT_NEAR(sum / n, 0.5f, 0.01f);
    EXPECT_EQ(Random::Range(4.5f, 4.5f), 4.5f);
}
