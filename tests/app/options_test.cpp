/*
 * Checks how ParseOptions reads command-line arguments, with a table of accepted lines, a table of
 * refused ones and a separate test of the clock. A parse gives either `options` or an `error`
 * text, so the tests look at `options` before reading through it. Accepted rows compare the
 * folder, the vehicle count and the quiet flag, while refused rows look for a piece of the error.
 */
#include "app/options.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct AcceptedLine {
    std::vector<std::string> arguments;
    std::string dataFolder;
    int vehicles;  // 0: the whole table
    bool quiet;
};

// GoogleTest finds PrintTo through the argument's namespace, so it must stay beside the type. The
// second row prints as --data /tmp/a b --vehicles 3, with no quotes around the folder.
void PrintTo(const AcceptedLine& line, std::ostream* out) {
    for (const std::string& argument : line.arguments) *out << argument << ' ';
}

class AcceptedOptions : public ::testing::TestWithParam<AcceptedLine> {};

TEST_P(AcceptedOptions, AreReadInBothSpellings) {
    const app::ParsedOptions parsed = app::ParseOptions(GetParam().arguments);
    // Has to be an ASSERT, since the lines below dereference `options`.
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->dataFolder, GetParam().dataFolder);
    // A missing count becomes 0, which is how the rows without --vehicles state it.
    EXPECT_EQ(parsed.options->vehicles.value_or(0), GetParam().vehicles);
    EXPECT_EQ(parsed.options->quiet, GetParam().quiet);
}

// The rows cover values after a space and after "=", both forms of the quiet flag, a lone dash as
// a folder and 10000, the largest count accepted. With "=" a value may itself begin with dashes,
// as --odd-name does.
INSTANTIATE_TEST_SUITE_P(
    Lines, AcceptedOptions,
    ::testing::Values(AcceptedLine{{}, "", 0, false},
                      AcceptedLine{{"--data", "/tmp/a b", "--vehicles", "3"}, "/tmp/a b", 3, false},
                      AcceptedLine{{"--data=/tmp/x", "--vehicles=12", "-q"}, "/tmp/x", 12, true},
                      AcceptedLine{{"--quiet", "--data=--odd-name"}, "--odd-name", 0, true},
                      AcceptedLine{{"--data", "-", "--vehicles", "10000"}, "-", 10000, false}));

struct RefusedLine {
    std::vector<std::string> arguments;
    std::string message;
};

void PrintTo(const RefusedLine& line, std::ostream* out) {
    for (const std::string& argument : line.arguments) *out << argument << ' ';
}

class RefusedOptions : public ::testing::TestWithParam<RefusedLine> {};

// An option never swallows the next option as its value, and the count of
// vehicles has a bound a run can reach.
TEST_P(RefusedOptions, SayWhy) {
    const app::ParsedOptions parsed = app::ParseOptions(GetParam().arguments);
    EXPECT_FALSE(parsed.options);
    // The message may stand anywhere in the error, so a row needs only the telling part.
    EXPECT_NE(parsed.error.find(GetParam().message), std::string::npos) << parsed.error;
}

// 10001 is one past the limit. A clock time without Z or an offset is refused, and so is a second
// --clock, even when both values are well formed.
INSTANTIATE_TEST_SUITE_P(
    Lines, RefusedOptions,
    ::testing::Values(RefusedLine{{"--data", "--quiet"}, "--data needs a value, not the option --quiet"},
                      RefusedLine{{"--data", "-q"}, "--data needs a value, not the option -q"},
                      RefusedLine{{"--vehicles", "--data", "x"},
                                  "--vehicles needs a value, not the option --data"},
                      RefusedLine{{"--data", "--help"}, "--data=--help"},
                      RefusedLine{{"--vehicles", "10001"}, "from 1 to 10000"},
                      RefusedLine{{"--vehicles=1000000"}, "from 1 to 10000"},
                      RefusedLine{{"--clock", "2026-01-02 09:30"}, "--clock needs a date and time"},
                      RefusedLine{{"--clock=2026-01-02T09:30:00"}, "--clock needs a date and time"},
                      RefusedLine{{"--clock", "2026-01-02T09:30:00Z", "--clock=2026-01-03T09:30:00Z"},
                                  "--clock given twice"},
                      RefusedLine{{"--clock"}, "--clock needs a value"}));

TEST(ClockOption, HoldsTheInstantAndTheOffsetItWasWrittenIn) {
    const app::ParsedOptions parsed = app::ParseOptions({"--clock", "2026-01-03T09:30:00.0000000+07:00"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    ASSERT_TRUE(parsed.options->clock);
    // The fields stay as written: +07:00 gives 420 minutes, and the hour is 9, not the 2 it would
    // be in UTC.
    EXPECT_EQ(parsed.options->clock->OffsetMinutes(), 7 * 60);
    EXPECT_EQ(parsed.options->clock->Day(), 3);
    EXPECT_EQ(parsed.options->clock->Hour(), 9);
    // With no --clock the parse still succeeds and the clock is left empty.
    EXPECT_FALSE(app::ParseOptions({}).options->clock);
}

}  // namespace
