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

void PrintTo(const AcceptedLine& line, std::ostream* out) {
    for (const std::string& argument : line.arguments) *out << argument << ' ';
}

class AcceptedOptions : public ::testing::TestWithParam<AcceptedLine> {};

TEST_P(AcceptedOptions, AreReadInBothSpellings) {
    const app::ParsedOptions parsed = app::ParseOptions(GetParam().arguments);
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->dataFolder, GetParam().dataFolder);
    EXPECT_EQ(parsed.options->vehicles.value_or(0), GetParam().vehicles);
    EXPECT_EQ(parsed.options->quiet, GetParam().quiet);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, AcceptedOptions,
    ::testing::Values(AcceptedLine{{}, "", 0, false},
                      AcceptedLine{{"--data", "/tmp/a b", "--vehicles", "3"}, "/tmp/a b", 3, false},
                      AcceptedLine{{"--data=/tmp/x", "--vehicles=12", "-q"}, "/tmp/x", 12, true},
                      AcceptedLine{{"--quiet", "--data", "--odd-name"}, "--odd-name", 0, true}));

}  // namespace
