#pragma once

#include "engine/platform/date_time.hpp"
#include "engine/platform/duration.hpp"

namespace engine {

// The device's calendar clock and time zone. It follows the system until a
// test sets it; a set clock stands still until set or advanced again, so day
// counts and daily rewards can be tested at exact moments. Main thread only.
class WallClock {
public:
    static Instant Now();
    static int LocalOffsetMinutes();
    // Now, read in the local offset.
    static DateTime LocalNow() { return DateTime(Now(), LocalOffsetMinutes()); }

    static void Set(Instant now);
    // Moves a set clock; a clock that follows the system is set first.
    static void Advance(Duration by);
    static void SetLocalOffsetMinutes(int minutes);
    // Back to the system's time and time zone.
    static void UseSystem();

    static Instant SystemNow();
    static int SystemLocalOffsetMinutes();
};

}  // namespace engine
