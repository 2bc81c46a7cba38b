#pragma once

#include "app/demo_builders.hpp"

namespace app {

// The Van's body, its second stage: the bonnet buffed zone by zone with a
// polisher (spinning guide marks on the zones, a hint hand that comes back
// when the player waits), the bumper, grill and headlight swapped, each under
// its own camera view, and the door rebuilt behind its cover with a scraper
// whose head spins. The door's view is the first model's pose, for the
// vehicle that comes next.
demo::StageOutline VanBodyStage();

}  // namespace app
