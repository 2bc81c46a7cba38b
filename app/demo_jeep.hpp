#pragma once

#include "app/demo_content.hpp"

namespace app {

// The second vehicle of the second task model: its broken window smashed out
// and the new windscreen fitted, its trash cleared, its wheel nuts undone, a
// paint colour chosen behind a video, and a finale that offers rims matching
// that paint, throws confetti and sounds the horn. Every stage's body shows the
// stored paint.
DemoVehicle DemoJeep();

}  // namespace app
