/*
 * Checks how a day count is derived from a start time kept as text under TimeStart, and when the
 * scene's flag brings up the cheat panel. The day tests store a start text or leave it out, set a
 * fake clock and local offset, then read both the answer and the text left behind. Clock and prefs
 * are process-wide, so the fixture installs them before a test and gives them back after it. The
 * panel test builds a game world instead and runs it for two frames.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/platform/date_time.hpp"
#include "engine/platform/wall_clock.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "game/core/game_manager.hpp"
#include "game/screens/ui_cheat.hpp"
#include "tests/game/support/game_world.hpp"

namespace {

using engine::DateTime;
using engine::Duration;
using engine::WallClock;

// 2025-03-05T14:07:09.1234567+07:00
DateTime Start() {
    // The offset is given in minutes, so 7 * 60 is +07:00 and the same instant is 07:07:09 in UTC.
    // The dereference relies on these parts forming a valid date.
    return *DateTime::FromLocal(2025, 3, 5, 14, 7, 9, 1234567, 7 * 60);
}

class DayCount : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::Use(store);
        SetNow(Start());
    }
    void TearDown() override {
        engine::Prefs::Release(store);
        WallClock::UseSystem();
    }
    // A DateTime carries an instant and an offset, and the clock takes them separately. Setting
    // just the first would leave the offset of an earlier case in force.
    static void SetNow(const DateTime& now) {
        WallClock::Set(now.ToInstant());
        WallClock::SetLocalOffsetMinutes(now.OffsetMinutes());
    }

    engine::MemoryKeyValueStore store;
};

TEST_F(DayCount, TheFirstCountStoresTheLocalTimeInRoundTripTextAndAnswersZero) {
    EXPECT_EQ(GameManager::GetDayCount(), 0);
    EXPECT_EQ(store.GetString("TimeStart"), "2025-03-05T14:07:09.1234567+07:00");
}

TEST_F(DayCount, CountsWhole24HourPeriodsSinceTheStoredStart) {
    struct Case {
        const char* label;
        Duration later;
        int offsetMinutes;  // the local offset when counting
        int days;
    };
    const Duration tick = Duration::FromTicks(1);
    for (const Case& c : {
             // The count goes by elapsed time, not by dates: 23 hours on, at +14:00, the local
             // time is 20:07:09 on March 6, a new date, yet the answer is 0. A clock set back
             // counts by the size of the gap, so 30 hours back gives 1 and 73 hours back gives 3.
             Case{"23 hours", Duration::FromHours(23), 420, 0},
             Case{"a tick short of a day", Duration::FromDays(1) - tick, 420, 0},
             Case{"24 hours", Duration::FromHours(24), 420, 1},
             Case{"49 hours", Duration::FromHours(49), 420, 2},
             Case{"24 hours read in another time zone", Duration::FromHours(24), -300, 1},
             Case{"23 hours across a zone change that moves the calendar", Duration::FromHours(23), 14 * 60,
                  0},
             Case{"a clock set back 30 hours", -Duration::FromHours(30), 420, 1},
             Case{"a clock set back 3 days and an hour", -(Duration::FromDays(3) + Duration::FromHours(1)),
                  420, 3},
             Case{"a clock set back 23 hours", -Duration::FromHours(23), 420, 0},
         }) {
        SCOPED_TRACE(c.label);
        store.SetString("TimeStart", Start().FormatRoundTrip());
        SetNow((Start() + c.later).WithOffset(c.offsetMinutes));
        EXPECT_EQ(GameManager::GetDayCount(), c.days);
        EXPECT_EQ(store.GetString("TimeStart"), Start().FormatRoundTrip());
    }
}

TEST_F(DayCount, AnUnreadableStartIsReplacedByNowAndTheCountRestarts) {
    for (const char* text : {"yesterday", "", "2025-03-05 14:07:09", "2025-13-05T14:07:09.1234567+07:00",
                             "2025-03-05T14:07:09.1234567"}) {
        SCOPED_TRACE(text);
        store.SetString("TimeStart", text);
        SetNow(Start() + Duration::FromDays(5));
        EXPECT_EQ(GameManager::GetDayCount(), 0);
        EXPECT_EQ(store.GetString("TimeStart"), (Start() + Duration::FromDays(5)).FormatRoundTrip());
        // One more day after the replacement gives 1, not 6, which shows that the count now runs
        // from the text just stored.
        SetNow(Start() + Duration::FromDays(6));
        EXPECT_EQ(GameManager::GetDayCount(), 1);
    }
}

TEST_F(DayCount, ReadsAStartWrittenWithAZeroOffsetAsZ) {
    store.SetString("TimeStart", "2025-03-05T07:07:09.1234567Z");
    SetNow(Start() + Duration::FromDays(2));
    EXPECT_EQ(GameManager::GetDayCount(), 2);
}

}  // namespace

namespace {

TEST(GameManagerStart, OpensTheDeveloperPanelOnlyWhenTheSceneAsksForIt) {
    for (bool showCheat : {false, true}) {
        // Each round has a store and a world of its own, so nothing saved in the false round
        // reaches the true one.
        engine::MemoryKeyValueStore store;
        game_test::GameWorld world(store, {{[](engine::GameObject&, CarStage&) {}}});
        world.scene.CreateObject("GameManager").AddComponent<GameManager>().isShowCheat = showCheat;
        world.Run(2 * game_test::GameWorld::kFrame);
        EXPECT_EQ(UICheat::Instance() != nullptr, showCheat);
    }
}

}  // namespace
