/*
 * Counts days from a start time kept in the preferences, and shows the cheat panel on request.
 */
#include "game/core/game_manager.hpp"

#include <optional>

#include "engine/platform/date_time.hpp"
#include "engine/platform/wall_clock.hpp"
#include "engine/storage/prefs.hpp"
#include "game/screens/ui_cheat.hpp"

namespace {
constexpr const char* kTimeStart = "TimeStart";
}

int GameManager::GetDayCount() {
    engine::DateTime now = engine::WallClock::LocalNow();
    std::optional<engine::DateTime> start =
        engine::DateTime::ParseRoundTrip(engine::Prefs::GetString(kTimeStart));
    if (!start) {
        // Using the same `now` for both makes this call's difference zero.
        start = now;
        engine::Prefs::SetString(kTimeStart, now.FormatRoundTrip());
    }
    // A clock set back before the start counts the days back to it.
    auto days = (now - *start).WholeDays();
    // A difference of -3 days is answered as 3.
    return static_cast<int>(days < 0 ? -days : days);
}

void GameManager::OnFirstUpdate() {
    if (isShowCheat) UICheat::Show();
}
