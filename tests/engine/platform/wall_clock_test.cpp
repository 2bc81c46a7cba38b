/*
 * Tests a process-wide clock that can be set, moved forward and handed back to the system time;
 * the fixture hands it back after each test, so no later test runs on a frozen clock.
 */
#include "engine/platform/wall_clock.hpp"

#include <gtest/gtest.h>

namespace {

using engine::DateTime;
using engine::Duration;
using engine::WallClock;

class WallClockTest : public ::testing::Test {
protected:
    void TearDown() override { WallClock::UseSystem(); }
};

TEST_F(WallClockTest, ASetClockStandsStillInTheSetOffset) {
    auto at = DateTime::ParseRoundTrip("2025-03-05T14:07:09.1234567+07:00")->ToInstant();
    WallClock::Set(at);
    WallClock::SetLocalOffsetMinutes(345);
    EXPECT_EQ(WallClock::Now(), at);
    EXPECT_EQ(WallClock::Now(), at);
    // The instant is 07:07:09 UTC, and 5 hours 45 minutes more give 12:52:09.
    EXPECT_EQ(WallClock::LocalNow().FormatRoundTrip(), "2025-03-05T12:52:09.1234567+05:45");
    WallClock::Advance(Duration::FromHours(24));
    EXPECT_EQ(WallClock::LocalNow().FormatRoundTrip(), "2025-03-06T12:52:09.1234567+05:45");
}

TEST_F(WallClockTest, AdvancingASystemClockSetsItFromTheSystemTime) {
    // Real time goes on while the test runs, so two system readings bracket the call and the
    // result must lie between them, each moved by two days.
    auto before = WallClock::SystemNow();
    WallClock::Advance(Duration::FromDays(2));
    auto after = WallClock::SystemNow();
    EXPECT_GE(WallClock::Now(), before + Duration::FromDays(2));
    EXPECT_LE(WallClock::Now(), after + Duration::FromDays(2));
    EXPECT_EQ(WallClock::Now(), WallClock::Now());
}

TEST_F(WallClockTest, UseSystemFollowsTheSystemAgain) {
    WallClock::Set(engine::Instant());
    WallClock::SetLocalOffsetMinutes(-720);
    WallClock::UseSystem();
    // The clock stood at 1970 until UseSystem, so a time after 2020 shows it was let go.
    EXPECT_GT(WallClock::Now(), DateTime::ParseRoundTrip("2020-01-01T00:00:00Z")->ToInstant());
    EXPECT_EQ(WallClock::LocalOffsetMinutes(), WallClock::SystemLocalOffsetMinutes());
    // Whatever the system offset, its local reading parses back to the same moment.
    auto now = WallClock::LocalNow();
    EXPECT_EQ(DateTime::ParseRoundTrip(now.FormatRoundTrip()), now);
}

}  // namespace
