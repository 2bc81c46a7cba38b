#pragma once

#include <vector>

#include "app/demo_content.hpp"
#include "services/stand_in_services.hpp"

namespace app::demo {

// The store page and the ads' earnings of the demo: the example-domain store
// prefix, the package identifier the phone reports, and what each shown
// rewarded video and app-open ad earns.
void ScriptStoreAndRevenue(services::StandInServices& services);

// Buttons enough for the stages of every vehicle of the table, and never
// fewer than the template's own.
int StageButtonsFor(const std::vector<DemoVehicle>& vehicles);

}  // namespace app::demo
