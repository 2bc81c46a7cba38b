/*
 * Passes the time scale on to the engine and answers time differences as separate fields, reading
 * the wall clock only in GetTimeRange.
 */
#include "game/economy/time_manager.hpp"

#include "engine/core/time.hpp"
#include "engine/platform/wall_clock.hpp"
#include "game/core/singleton.hpp"

TimeManager* TimeManager::Instance() {
    return FindSceneManager(mInstance);
}

void TimeManager::Scale(float value) {
    engine::Time::SetTimeScale(value);
}

// 21:15:30 gives {2, 44, 29}, which counts to 23:59:59 and not to midnight.
TimeOfDay TimeManager::GetRange(const engine::DateTime& time) const {
    return {23 - time.Hour(), 59 - time.Minute(), 59 - time.Second()};
}

// With now at 10:50:00, 12:10:00 the same day gives hour 2 and minute -40, together 80 minutes.
TimeData TimeManager::GetTimeRange(const engine::DateTime& time) const {
    const engine::DateTime now = engine::WallClock::LocalNow();
    const engine::DateTime then = time.WithOffset(now.OffsetMinutes());
    TimeData range;
    range.timeOfDay = {then.Hour() - now.Hour(), then.Minute() - now.Minute(), then.Second() - now.Second()};
    range.timeOfYear = {then.Day() - now.Day(), then.Month() - now.Month(), then.Year() - now.Year()};
    return range;
}
