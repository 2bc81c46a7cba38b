/*
 * Sets the wall clock and the device's offset by hand and checks the time differences the manager
 * computes from them. One calculation counts down to the last second of the day, the other
 * subtracts two dates field by field, and a last test covers the game's time scale.
 */
#include "game/economy/time_manager.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/wall_clock.hpp"

namespace {

// The offset is in minutes, so 120 means +02:00. The result is dereferenced unchecked, so only
// pass dates and times that exist.
engine::DateTime At(int year, int month, int day, int hour, int minute, int second, int offset = 0) {
    return *engine::DateTime::FromLocal(year, month, day, hour, minute, second, 0, offset);
}

class TimeManagerTest : public ::testing::Test {
protected:
    // The wall clock is shared by the whole process; a time set here would otherwise carry over
    // into later tests.
    ~TimeManagerTest() override { engine::WallClock::UseSystem(); }

    // Sets the instant and the local offset together, because the manager converts to the device's
    // local time before it subtracts.
    static void Now(const engine::DateTime& now) {
        engine::WallClock::Set(now.ToInstant());
        engine::WallClock::SetLocalOffsetMinutes(now.OffsetMinutes());
    }

    // Declared before `time`, whose initializer creates its object in this scene.
    engine::Scene scene;
    TimeManager& time = scene.CreateObject("TimeManager").AddComponent<TimeManager>();
};

TEST_F(TimeManagerTest, TheRangeIsWhatIsLeftOfTheDay) {
    struct Case {
        int hour, minute, second;
        TimeOfDay left;
    };
    // The range is 23:59:59 minus the time, so 18:30:15 leaves 5:29:44. No field ever has to
    // borrow, and midnight leaves 23:59:59, not a full 24 hours.
    for (Case c : {Case{18, 30, 15, {5, 29, 44}}, Case{0, 0, 0, {23, 59, 59}}, Case{23, 59, 59, {0, 0, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << ":" << c.second);
        const TimeOfDay left = time.GetRange(At(2026, 3, 4, c.hour, c.minute, c.second, 120));
        EXPECT_EQ(left.hour, c.left.hour);
        EXPECT_EQ(left.minute, c.left.minute);
        EXPECT_EQ(left.second, c.left.second);
    }
}

TEST_F(TimeManagerTest, TheTimeRangeSubtractsFieldByFieldInTheDevicesOffset) {
    struct Case {
        const char* name;
        engine::DateTime now;
        engine::DateTime time;
        TimeData range;  // {hour, minute, second}, {day, month, year}
    };
    // Each field is target minus now, with no borrowing or normalizing. From 9:50 to 10:05 gives 1
    // hour and -45 minutes, which together make the real 15 minutes. Over the new year the day
    // gives 1 - 31 = -30, the month 1 - 12 = -11 and the year 1.
    const Case cases[] = {
        {"later today", At(2026, 3, 4, 9, 50, 0), At(2026, 3, 4, 10, 5, 0), {{1, -45, 0}, {0, 0, 0}}},
        {"over the new year",
         At(2025, 12, 31, 23, 59, 30),
         At(2026, 1, 1, 0, 0, 0),
         {{-23, -59, -30}, {-30, -11, 1}}},
        {"an earlier time", At(2026, 3, 4, 12, 0, 0), At(2026, 3, 2, 11, 30, 10), {{-1, 30, 10}, {-2, 0, 0}}},
        // 08:00 at +02:00 is 07:00 on a device at +01:00.
        {"given in another offset",
         At(2026, 3, 4, 6, 0, 0, 60),
         At(2026, 3, 4, 8, 0, 0, 120),
         {{1, 0, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Now(c.now);
        const TimeData r = time.GetTimeRange(c.time);
        EXPECT_EQ(r.timeOfDay.hour, c.range.timeOfDay.hour);
        EXPECT_EQ(r.timeOfDay.minute, c.range.timeOfDay.minute);
        EXPECT_EQ(r.timeOfDay.second, c.range.timeOfDay.second);
        EXPECT_EQ(r.timeOfYear, c.range.timeOfYear);
    }
}

TEST_F(TimeManagerTest, ScaleSetsTheGameTimeScale) {
    EXPECT_EQ(TimeManager::Instance(), &time);
    time.Scale(0.5f);
    scene.Step(1.0 / 64);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    // A real step of 1/64 s counts as half of that in game time, already in the first step after
    // the change.
    EXPECT_DOUBLE_EQ(scene.clock().deltaTime, 0.5 / 64);
}

}  // namespace
