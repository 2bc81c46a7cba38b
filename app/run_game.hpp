#pragma once

#include <ostream>
#include <vector>

#include "app/demo_content.hpp"
#include "app/options.hpp"

namespace app {

// Exit codes of a run.
enum ExitCode : int {
    kExitPlayed = 0,
    kExitBadOptions = 1,
    kExitDataFolder = 2,  // the progress could not be read or kept
    kExitStuck = 3,       // a vehicle was not restored within its time
};

// One launch over the data folder: start-up, autoplay of the asked number of
// vehicles (the whole table unless the options say), the summary. The trace
// goes to `out`, problems to `err`.
int RunGame(const Options& options, std::ostream& out, std::ostream& err);
// The same over another vehicle table.
int RunGame(const Options& options, std::vector<DemoVehicle> table, std::ostream& out, std::ostream& err);

}  // namespace app
