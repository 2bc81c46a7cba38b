/*
 * Checks that random draws can be replayed from a seed and stay within their bounds, and that
 * Perlin noise is a fixed field which no seed changes. Tests use either a local RandomGenerator
 * with its own seed or the shared static Random, which the fixture resets after each of its tests
 * so that draws don't depend on test order.
 */
#include "engine/random/random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <limits>
#include <set>
#include <vector>

namespace {

using engine::Random;
using engine::RandomGenerator;

class RandomTest : public ::testing::Test {
protected:
    void TearDown() override { Random::Reset(); }
};

// Pinned outputs: a change here means a seed no longer replays the same game
// on every platform.
TEST_F(RandomTest, ASeedGivesTheSameSequenceEverywhere) {
    RandomGenerator g(12345);
    EXPECT_EQ(g.NextU32(), 0x5421840Fu);
    EXPECT_EQ(g.NextU32(), 0xBCA9019Bu);
    EXPECT_EQ(g.NextU32(), 0xC8519E77u);
    EXPECT_EQ(g.NextU32(), 0x9105380Bu);

    // The shared generator is repeatable even without a seed: Reset puts it back to one known
    // start, so these draws can be pinned too.
    Random::Reset();
    std::vector<int> unseeded;
    for (int i = 0; i < 4; ++i) unseeded.push_back(Random::Range(0, 1000));
    EXPECT_EQ(unseeded, (std::vector<int>{911, 777, 225, 978}));
}

TEST_F(RandomTest, ReseedingReplaysAndOtherSeedsDiffer) {
    auto draw = [] {
        std::vector<float> v;
        for (int i = 0; i < 8; ++i)
            v.push_back(Random::Range(-5.0f, 5.0f) + static_cast<float>(Random::Range(0, 100)));
        return v;
    };
    Random::Seed(7);
    auto first = draw();
    Random::Seed(7);
    EXPECT_EQ(draw(), first);
    Random::Seed(8);
    EXPECT_NE(draw(), first);
}

// The first bound is included and the second left out, whichever is larger: 2, 5 gives 2 to 4, and
// 5, 2 gives 3 to 5. Equal bounds give that bound.
struct IntRange {
    int first;
    int second;
    std::set<int> expected;
};

void PrintTo(const IntRange& c, std::ostream* os) {
    *os << "[" << c.first << ", " << c.second << ")";
}

class RandomIntRange : public ::testing::TestWithParam<IntRange> {};

TEST_P(RandomIntRange, IncludesTheFirstBoundAndNeverTheSecond) {
    const auto& c = GetParam();
    RandomGenerator g(99);
    std::set<int> seen;
    // The table expects at most three values a row, so 2000 draws are ample to meet each one, and
    // the fixed seed makes the outcome repeatable.
    for (int i = 0; i < 2000; ++i) seen.insert(g.Range(c.first, c.second));
    EXPECT_EQ(seen, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RandomIntRange,
                         ::testing::Values(IntRange{3, 3, {3}}, IntRange{0, 1, {0}},
                                           IntRange{2, 5, {2, 3, 4}}, IntRange{5, 2, {3, 4, 5}},
                                           IntRange{-1, 1, {-1, 0}}, IntRange{1, -1, {0, 1}},
                                           IntRange{INT_MAX, INT_MAX, {INT_MAX}},
                                           IntRange{INT_MAX - 1, INT_MAX, {INT_MAX - 1}},
                                           IntRange{INT_MIN, INT_MIN + 2, {INT_MIN, INT_MIN + 1}}));

TEST_F(RandomTest, TheWidestIntRangesStayInsideTheirBounds) {
    RandomGenerator g(3);
    // These bounds lie 2^32 - 1 apart, more than an int can hold, so a plain int subtraction of
    // them would overflow.
    for (int i = 0; i < 10000; ++i) {
        EXPECT_NE(g.Range(INT_MIN, INT_MAX), INT_MAX);
        EXPECT_NE(g.Range(INT_MAX, INT_MIN), INT_MIN);
    }
}

TEST_F(RandomTest, FloatRangesStayBetweenTheirBoundsInEitherOrder) {
    RandomGenerator g(5);
    double sum = 0;
    for (int i = 0; i < 20000; ++i) {
        float up = g.Range(-2.0f, 3.0f);
        float down = g.Range(3.0f, -2.0f);
        float unit = g.Value();
        ASSERT_GE(up, -2.0f);
        // Unlike the integer ranges, a float range may return either of its bounds.
        ASSERT_LE(up, 3.0f);
        ASSERT_GE(down, -2.0f);
        ASSERT_LE(down, 3.0f);
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        sum += unit;
    }
    // The mean of 20000 even draws typically strays by about 0.002, so 0.01 leaves room for chance
    // yet catches a lopsided spread.
    EXPECT_NEAR(sum / 20000, 0.5, 0.01);
    EXPECT_EQ(g.Range(1.25f, 1.25f), 1.25f);
}

TEST_F(RandomTest, FloatRangeReachesBothEnds) {
    // One draw in 2^24 lands on each end; this many draws find both for the seed.
    RandomGenerator g(1);
    bool low = false, high = false;
    // Allows 2^26 draws, about four expected hits on each end, and stops as soon as both have been
    // seen.
    for (int i = 0; i < (1 << 26) && !(low && high); ++i) {
        float v = g.Value();
        low = low || v == 0.0f;
        high = high || v == 1.0f;
    }
    EXPECT_TRUE(low);
    EXPECT_TRUE(high);
}

TEST_F(RandomTest, PerlinNoiseStaysInTheUnitRangeEverywhere) {
    float lowest = 1, highest = 0;
    for (int i = -300; i <= 300; ++i)
        for (int j = -300; j <= 300; ++j) {
            float n = Random::PerlinNoise(i * 0.137f, j * 0.291f);
            ASSERT_GE(n, 0.0f);
            ASSERT_LE(n, 1.0f);
            lowest = std::min(lowest, n);
            highest = std::max(highest, n);
        }
    // The field actually varies across most of the range.
    EXPECT_LT(lowest, 0.2f);
    EXPECT_GT(highest, 0.8f);
    // The largest values are close to the float limit and far beyond the range of int, so a
    // lattice cell can't be found with a plain cast, and the result must still lie in the unit
    // range.
    for (float far : {1e6f, -1e6f, 3.4e38f, -3.4e38f, 1e-30f}) {
        float n = Random::PerlinNoise(far, 0.5f);
        EXPECT_GE(n, 0.0f);
        EXPECT_LE(n, 1.0f);
    }
}

TEST_F(RandomTest, PerlinNoiseIsAFixedSmoothFieldIndependentOfTheSeed) {
    Random::Seed(1);
    float a = Random::PerlinNoise(12.3f, -4.56f);
    Random::Seed(2);
    EXPECT_EQ(Random::PerlinNoise(12.3f, -4.56f), a);
    // Gradient noise is flat at the lattice points.
    EXPECT_EQ(Random::PerlinNoise(3.0f, -7.0f), 0.5f);
    // A step of 0.0001 may change the value by at most 0.001, so a jump between neighbouring
    // points would fail.
    EXPECT_NEAR(Random::PerlinNoise(12.3001f, -4.56f), a, 0.001f);
    // NaN and infinity lie in no lattice cell; they give the middle value 0.5 and don't spread
    // into the result.
    EXPECT_EQ(Random::PerlinNoise(std::numeric_limits<float>::quiet_NaN(), 1.0f), 0.5f);
    EXPECT_EQ(Random::PerlinNoise(1.0f, std::numeric_limits<float>::infinity()), 0.5f);
}

}  // namespace
