#pragma once

#include "app/demo_content.hpp"

namespace app {

// The first vehicle of the second task model: its hood opened with a tap under
// a zoomed camera view, then its windscreen wiped clean behind the cover; then
// its body (app/demo_van_body.hpp).
DemoVehicle DemoVan();

}  // namespace app
