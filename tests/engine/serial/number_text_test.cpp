/*
 * Pins down how numbers turn into text and back. Formatting is checked against exact strings, and
 * parsing returns an optional that is empty unless the whole text is one number that fits the
 * target type. Tables of cases feed the parameterised tests, so a new input needs one more entry
 * and no new test body. The tests share no state and can run in any order.
 */
#include "engine/serial/number_text.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using engine::FormatFloat;
using engine::FormatInteger;
using engine::ParseDouble;
using engine::ParseFloat;
using engine::ParseInteger;

// The signed minimum has no positive counterpart, so reading the digits first and negating them
// later would overflow. The 8-bit case must yield the number 255, not a character.
TEST(NumberText, IntegersAtTheirLimitsRoundTrip) {
    EXPECT_EQ(FormatInteger(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(FormatInteger(std::numeric_limits<std::uint64_t>::max()), "18446744073709551615");
    EXPECT_EQ(ParseInteger<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ParseInteger<std::uint8_t>("255"), std::uint8_t{255});
}

// An empty expected value means that the text must be refused.
struct IntegerCase {
    const char* text;
    std::optional<int> expected;
};

class NumberTextInteger : public testing::TestWithParam<IntegerCase> {};

TEST_P(NumberTextInteger, WholeTextMustBeTheNumber) {
    EXPECT_EQ(ParseInteger<int>(GetParam().text), GetParam().expected) << GetParam().text;
}

// 2147483647 is the largest int, and one more must give no value instead of wrapping. Leading
// zeros stay decimal, so 007 is 7, and one sign is accepted but not two.
INSTANTIATE_TEST_SUITE_P(Texts, NumberTextInteger,
                         testing::Values(IntegerCase{"0", 0}, IntegerCase{"-17", -17}, IntegerCase{"+17", 17},
                                         IntegerCase{"007", 7}, IntegerCase{"2147483647", 2147483647},
                                         IntegerCase{"2147483648", std::nullopt},
                                         IntegerCase{"", std::nullopt}, IntegerCase{"+", std::nullopt},
                                         IntegerCase{"-", std::nullopt}, IntegerCase{"+-1", std::nullopt},
                                         IntegerCase{" 1", std::nullopt}, IntegerCase{"1 ", std::nullopt},
                                         IntegerCase{"1.0", std::nullopt}, IntegerCase{"1e3", std::nullopt},
                                         IntegerCase{"0x10", std::nullopt},
                                         IntegerCase{"1,5", std::nullopt}));

// The C function strtoul would accept this text and wrap it round to a huge value.
TEST(NumberText, UnsignedRefusesANegativeText) {
    EXPECT_EQ(ParseInteger<unsigned>("-1"), std::nullopt);
}

// The argument's own type decides the digits: 0.1f widened to double first would need
// 0.10000000149011612 to read back.
TEST(NumberText, FloatsAreWrittenShortest) {
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
    EXPECT_EQ(FormatFloat(0.1), "0.1");
    EXPECT_EQ(FormatFloat(300.0f), "300");
    EXPECT_EQ(FormatFloat(-2.5f), "-2.5");
    EXPECT_EQ(FormatFloat(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(FormatFloat(std::numeric_limits<float>::infinity()), "INF");
    EXPECT_EQ(FormatFloat(-std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(FormatFloat(std::nanf("")), "NaN");
}

// The step 0x10001 moves the upper and lower 16 bits together, giving 65536 patterns that end
// exactly at 0xFFFFFFFF. The counter has 64 bits because a 32-bit one could never exceed that
// limit and the loop would not end.
TEST(NumberText, EveryFloatBitPatternStepRoundTripsThroughItsShortestText) {
    // A stride through all 2^32 patterns covers every exponent and many mantissas.
    for (std::uint64_t bits = 0; bits <= 0xFFFFFFFFu; bits += 0x10001) {
        float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // The text NaN carries no payload bits, so these patterns cannot come back identical.
        if (std::isnan(value)) continue;
        auto read = ParseFloat(FormatFloat(value));
        ASSERT_TRUE(read.has_value()) << FormatFloat(value);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(*read), static_cast<std::uint32_t>(bits))
            << FormatFloat(value);
    }
}

struct FloatCase {
    const char* text;
    std::optional<double> expected;
};

class NumberTextFloat : public testing::TestWithParam<FloatCase> {};

TEST_P(NumberTextFloat, DecimalAndExponentFormsRead) {
    EXPECT_EQ(ParseDouble(GetParam().text), GetParam().expected) << GetParam().text;
}

// Out of range differs from infinite: 1e999 is refused, while INF is a value of its own.
INSTANTIATE_TEST_SUITE_P(Texts, NumberTextFloat,
                         testing::Values(FloatCase{"1.5", 1.5}, FloatCase{"-1.5", -1.5},
                                         FloatCase{"+1.5", 1.5}, FloatCase{".5", 0.5}, FloatCase{"5.", 5.0},
                                         FloatCase{"1E+20", 1e20}, FloatCase{"1e-3", 1e-3},
                                         FloatCase{"42", 42.0},
                                         FloatCase{"INF", std::numeric_limits<double>::infinity()},
                                         FloatCase{"-INF", -std::numeric_limits<double>::infinity()},
                                         FloatCase{"1,5", std::nullopt}, FloatCase{"", std::nullopt},
                                         FloatCase{"1.5x", std::nullopt}, FloatCase{" 1.5", std::nullopt},
                                         FloatCase{"0x1p3", std::nullopt}, FloatCase{"1e999", std::nullopt}));

// NaN is unequal to itself, so it cannot be an expected value in the table above.
TEST(NumberText, NaNTextReadsAsNaN) {
    auto read = ParseFloat("NaN");
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(std::isnan(*read));
}

// 3.5e38 fits a double but exceeds the largest float, so it must not turn into infinity.
TEST(NumberText, FloatBeyondTheFloatRangeIsRefused) {
    EXPECT_EQ(ParseFloat("3.5e38"), std::nullopt);
    EXPECT_EQ(ParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
}

}  // namespace
