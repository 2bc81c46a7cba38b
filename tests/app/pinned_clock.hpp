#pragma once

#include "engine/platform/date_time.hpp"
#include "engine/platform/wall_clock.hpp"

namespace app_test {

// The calendar clock held at 2026-01-02 09:30 UTC for a test, then given back
// to the system: the day every pinned run of the demo plays on.
class PinnedClock {
public:
    PinnedClock() {
        engine::WallClock::Set(engine::DateTime::FromLocal(2026, 1, 2, 9, 30, 0, 0, 0)->ToInstant());
        engine::WallClock::SetLocalOffsetMinutes(0);
    }
    ~PinnedClock() { engine::WallClock::UseSystem(); }
    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;
};

}  // namespace app_test
