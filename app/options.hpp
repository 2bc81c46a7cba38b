#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/date_time.hpp"

namespace app {

// What the command line asks of one run.
struct Options {
    std::string dataFolder;                 // empty: the platform's persistent data folder
    std::optional<int> vehicles;            // empty: the whole demo table
    std::optional<engine::DateTime> clock;  // empty: the device's own clock
    bool quiet = false;
    bool help = false;
};

struct ParsedOptions {
    std::optional<Options> options;  // empty when the line was refused
    std::string error;               // why it was refused
};

// Reads the arguments after the program name. Nothing is touched here: a
// refused line must leave the data folder as it was.
ParsedOptions ParseOptions(const std::vector<std::string>& arguments);

std::string Usage(const std::string& program);

}  // namespace app
