#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/platform/app_settings.hpp"
#include "tests/game/telemetry/telemetry_fixture.hpp"

namespace {

using telemetry_test::CallsOf;
using telemetry_test::kFrame;
using telemetry_test::Launch;
using telemetry_test::PinnedNow;

constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

class TelemetryStartUp : public telemetry_test::TelemetryTest {};

TEST_F(TelemetryStartUp, TheFirstCopyRegistersAndALaterCopyGoesWithoutActing) {
    Launch launch(store);
    auto& first = launch.Start([](TelemetryManager& t) { t.ads_show_app_open = 1; });
    EXPECT_EQ(TelemetryManager::Instance(), &first);
    EXPECT_EQ(engine::AppSettings::TargetFrameRate(), 120);

    // Moves the rate away from 120 so that the next check proves the copy sets it again; otherwise
    // the value left by the first manager would satisfy it.
    engine::AppSettings::SetTargetFrameRate(30);
    // The copy carries a value of 9 that the first manager doesn't have, so the 0 still found in
    // the advertising manager below shows that the copy never handed its settings over.
    auto& copy = launch.Start(
        [](TelemetryManager& t) { t.ads_Settings_Config.rewarded_video_setting.CanShowRewardedVideo = 9; });
    // Taken while the copy still exists: it is destroyed during the frames that follow, and a Ref
    // can be tested after that where the plain reference `copy` would dangle.
    engine::Ref<engine::GameObject> copyObject(copy.gameObject());
    EXPECT_EQ(engine::AppSettings::TargetFrameRate(), 120);
    EXPECT_EQ(TelemetryManager::Instance(), &first);
    EXPECT_EQ(launch.ads->ads_Config.rewarded_video_setting.CanShowRewardedVideo, 0);

    launch.StartUp();
    EXPECT_FALSE(copyObject);
    EXPECT_EQ(TelemetryManager::Instance(), &first);
    using services::ServicesStartRequested;
    // Two managers were created, yet each request was made once, so the copy left without starting
    // anything of its own.
    EXPECT_EQ(CallsOf<ServicesStartRequested>(launch.services.engineAnalytics.Calls()).size(), 1u);
    EXPECT_EQ(CallsOf<services::DependencyCheckRequested>(launch.services.analytics.Calls()).size(), 1u);
    EXPECT_EQ(CallsOf<services::FetchRequested>(launch.services.remoteConfig.Calls()).size(), 1u);
}

TEST_F(TelemetryStartUp, ANewSceneRegistersItsOwnManager) {
    {
        // The inner scope ends this launch, and its scene with it, before the next one is built.
        // Only the store outlives it.
        Launch launch(store);
        launch.Start();
    }
    Launch next(store);
    // Checked before Start: the earlier manager must no longer be registered, or the new one would
    // be taken for a later copy and go away.
    EXPECT_EQ(TelemetryManager::Instance(), nullptr);
    auto& manager = next.Start();
    EXPECT_EQ(TelemetryManager::Instance(), &manager);
}

TEST_F(TelemetryStartUp, StartsTheServicesThenFetchesWithCacheAgeZeroAfterTheDependencyCheck) {
    Launch launch(store);
    launch.Start();
    launch.StartUp();

    using namespace services;
    EXPECT_EQ(CallsOf<ServicesStartRequested>(launch.services.engineAnalytics.Calls()).size(), 1u);
    EXPECT_EQ(CallsOf<DataCollectionStarted>(launch.services.engineAnalytics.Calls()).size(), 1u);
    // Logged events are left out and the remaining calls keep their order, so the comparison pins
    // the sequence of switches without depending on which events are sent between them.
    std::vector<AnalyticsCall> switches;
    for (const auto& call : launch.services.analytics.Calls())
        if (!std::holds_alternative<EventLogged>(call)) switches.push_back(call);
    EXPECT_EQ(switches, (std::vector<AnalyticsCall>{DependencyCheckRequested{}, CollectionEnabledSet{true},
                                                    UncaughtExceptionsFatalSet{true},
                                                    UserPropertySet{"pr_current_ltv", "0"}}));
    auto fetches = CallsOf<FetchRequested>(launch.services.remoteConfig.Calls());
    ASSERT_EQ(fetches.size(), 1u);
    EXPECT_EQ(fetches[0].cacheAgeSeconds, 0.0);
}

TEST_F(TelemetryStartUp, AFailedEngineServicesStartIsReportedAndStartsNoDataCollection) {
    Launch launch(store);
    // Set before Start, since the manager may ask for the services as soon as it is enabled.
    launch.services.engineAnalytics.SetStartScript({{false, "no services"}, 0.0});
    launch.Start();
    launch.StartUp();
    EXPECT_TRUE(CallsOf<services::DataCollectionStarted>(launch.services.engineAnalytics.Calls()).empty());
    EXPECT_TRUE(launch.log.Contains(engine::LogLevel::Error, "no services"));
    // The fetch hangs on the dependency check, not on the engine services, so it still happens
    // once.
    EXPECT_EQ(CallsOf<services::FetchRequested>(launch.services.remoteConfig.Calls()).size(), 1u);
}

TEST_F(TelemetryStartUp, AnUnavailableDependencyCheckStillCollectsAndFetchesButWithholdsFatalReports) {
    using services::DependencyStatus;
    for (DependencyStatus status :
         {DependencyStatus::UnavailableUpdateRequired, DependencyStatus::UnavailableOther}) {
        // Serves twice: as the trace label and as the text that the error log must contain.
        std::string name(services::ToString(status));
        SCOPED_TRACE(name);
        engine::MemoryKeyValueStore fresh;
        Launch launch(fresh);
        launch.services.analytics.SetDependencyCheckScript({status, 0.0});
        launch.Start();
        launch.StartUp();
        const auto& calls = launch.services.analytics.Calls();
        // Comparing the whole list demands exactly one switch, to true; a second call or a false
        // would fail.
        EXPECT_EQ(CallsOf<services::CollectionEnabledSet>(calls),
                  (std::vector<services::CollectionEnabledSet>{{true}}));
        EXPECT_TRUE(CallsOf<services::UncaughtExceptionsFatalSet>(calls).empty());
        EXPECT_EQ(CallsOf<services::FetchRequested>(launch.services.remoteConfig.Calls()).size(), 1u);
        EXPECT_TRUE(launch.log.Contains(engine::LogLevel::Error, name));
    }
}

TEST_F(TelemetryStartUp, AsksForTheNotificationPermissionOncePerInstallationWhenNotGranted) {
    // `asks` is true only when both other flags are false: a permission already held or a stored
    // mark is enough to suppress the request.
    struct Case {
        const char* label;
        bool granted;
        bool askedBefore;
        bool asks;
    };
    for (const Case& c :
         {Case{"not granted, never asked", false, false, true}, Case{"already granted", true, false, false},
          Case{"asked at an earlier launch", false, true, false}}) {
        SCOPED_TRACE(c.label);
        engine::MemoryKeyValueStore fresh;
        if (c.askedBefore) fresh.SetInt("post_noti", 1);
        Launch launch(fresh);
        launch.services.device.SetPermissionGranted(kPermission, c.granted);
        launch.Start();
        launch.StartUp();
        auto requests = CallsOf<services::PermissionRequested>(launch.services.device.Calls());
        EXPECT_EQ(requests.size(), c.asks ? 1u : 0u);
        // Guards the index: in the rows that don't ask, `requests` is empty.
        if (c.asks) {
            EXPECT_EQ(requests[0].permission, kPermission);
        }
        // The mark is written by asking, not by starting. In the "already granted" row both
        // operands are false, so the key must still be absent after the launch.
        EXPECT_EQ(fresh.HasKey("post_noti"), c.asks || c.askedBefore);
        // The text says that the notification permission was granted. It is expected as the answer
        // to a request, so the row that held the permission beforehand doesn't log it.
        EXPECT_EQ(launch.log.Contains("Quyền thông báo đã được cấp."), c.asks);
    }
}

TEST_F(TelemetryStartUp, ARefusedPermissionIsNotAskedForAgain) {
    {
        Launch launch(store);
        // The request is answered with a refusal; the mark has to be stored all the same, or the
        // second launch would ask again.
        launch.services.device.SetPermissionRequestScript({false, 0.0});
        launch.Start();
        launch.StartUp();
        EXPECT_EQ(CallsOf<services::PermissionRequested>(launch.services.device.Calls()).size(), 1u);
    }
    Launch next(store);
    next.Start();
    next.StartUp();
    EXPECT_TRUE(CallsOf<services::PermissionRequested>(next.services.device.Calls()).empty());
    EXPECT_EQ(store.GetInt("post_noti"), 1);
}

class SessionLength : public telemetry_test::TelemetryTest {
protected:
    // Names of the session events sent so far, in sending order. `rfind` with position 0 can only
    // match at the start of the name, which makes it a prefix test.
    std::vector<std::string> SessionEvents(const Launch& launch) const {
        std::vector<std::string> names;
        for (const auto& name : launch.AttributionEventNames())
            if (name.rfind("Session_Duration_", 0) == 0) names.push_back(name);
        return names;
    }
};

TEST_F(SessionLength, ReportsEveryFiveMinutesOfGameTimeUpToThirty) {
    Launch launch(store);
    launch.Start();
    std::vector<float> sentAt;
    // 2400 steps of one second run ten minutes past the last mark, so a seventh event at 35 or 40
    // minutes would show up.
    for (int second = 0; second < 40 * 60; ++second) {
        // Comparing the count before and after a single step tells which frame sent the event, and
        // the game time of that frame is recorded.
        std::size_t before = SessionEvents(launch).size();
        launch.scene.Step(1.0);
        if (SessionEvents(launch).size() > before) sentAt.push_back(engine::Time::time());
    }
    EXPECT_EQ(
        SessionEvents(launch),
        (std::vector<std::string>{"Session_Duration_5m", "Session_Duration_10m", "Session_Duration_15m",
                                  "Session_Duration_20m", "Session_Duration_25m", "Session_Duration_30m"}));
    // Exact comparison works here because whole seconds of this size are represented exactly in a
    // float.
    EXPECT_EQ(sentAt, (std::vector<float>{300, 600, 900, 1200, 1500, 1800}));
    EXPECT_EQ(launch.log.Count("---> Log Time"), 6);
}

TEST_F(SessionLength, SendsTheInterstitialCountAndTheDayCount) {
    // Puts the first start two whole days before the pinned clock, which gives the day count of 2
    // expected below.
    store.SetString("TimeStart", (PinnedNow() - engine::Duration::FromDays(2)).FormatRoundTrip());
    Launch launch(store);
    launch.ads->countInterAds = 4;
    launch.Start();
    // One step of 300 s reaches the five-minute mark at once, so the session event is the last one
    // sent.
    launch.scene.Step(300.0);
    auto sent = CallsOf<services::AttributionEventSent>(launch.services.attribution.Calls());
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), (services::AttributionEventSent{"Session_Duration_5m",
                                                           {{"countInterAds", "4"}, {"dayCount", "2"}}}));
    auto engineEvents = CallsOf<services::EngineEventRecorded>(launch.services.engineAnalytics.Calls());
    ASSERT_FALSE(engineEvents.empty());
    // The engine service gets the interstitial count as the number 4, while the attribution
    // service above gets the text "4". The day count is text for both.
    EXPECT_EQ(engineEvents.back().parameters,
              (services::EngineParameters{{"countInterAds", 4}, {"dayCount", "2"}}));
}

TEST_F(SessionLength, WithoutAnAdvertisingManagerTheInterstitialCountIsZero) {
    Launch launch(store, /*withAdsManager=*/false);
    launch.Start();
    launch.scene.Step(300.0);
    auto sent = CallsOf<services::AttributionEventSent>(launch.services.attribution.Calls());
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().values.front(), (std::pair<std::string, std::string>{"countInterAds", "0"}));
}

TEST_F(SessionLength, AtMostOneEventPerFrameAndGameTimeRunsSlowerAtALowerTimeScale) {
    Launch launch(store);
    launch.Start();
    launch.scene.Step(kFrame);
    // Half speed turns the 599 s step into 299.5 s of game time. With the frame before it, at 1/64
    // s, the total is about 299.52 s, just short of the 300 s mark.
    engine::Time::SetTimeScale(0.5f);
    launch.scene.Step(599.0);  // 299.5 s of game time in all
    EXPECT_TRUE(SessionEvents(launch).empty());

    engine::Time::SetTimeScale(1.0f);
    // This single frame passes all six marks, but only one event may leave in it; the other five
    // follow one per frame. Ten frames are more than they need, so the total of 6 also shows that
    // sending stops.
    launch.scene.Step(3600.0);
    EXPECT_EQ(SessionEvents(launch).size(), 1u);
    launch.Frames(10);
    EXPECT_EQ(SessionEvents(launch).size(), 6u);
}

// Play days, run after a successful fetch; `day` is the day count of the launch.
struct PlayDayCase {
    const char* label;
    // An absent value and a stored 0 are different starting states, hence the optional: an absent
    // value is never written to the store.
    std::optional<int> userPlayDay;  // stored before the launch; nullopt: absent
    std::optional<int> playDay;
    int day;
    std::vector<std::string> events;
    int userPlayDayAfter;
    int playDayAfter;  // -1: still absent
};

class PlayDays : public telemetry_test::TelemetryTest {};

TEST_F(PlayDays, StreakAndPlayDayEventsFollowTheStoredDays) {
    // The rows fit two rules. When `day` equals user_play_day, absent counting as 0, the streak
    // event goes out and the value rises by one. When `day` differs from play_day and is at most
    // 30, the play-day event goes out and play_day becomes `day`. With 2 and 1 stored, day 3
    // misses the streak but is a new day: only user_play_3 is sent, leaving 2 and 3.
    const std::vector<PlayDayCase> cases = {
        {"first launch", {}, {}, 0, {"user_play_0_day_streak", "user_play_0"}, 1, 0},
        {"again on day 0", 1, 0, 0, {}, 1, 0},
        {"the next day", 1, 0, 1, {"user_play_1_day_streak", "user_play_1"}, 2, 1},
        {"a day left out ends the streak", 2, 1, 3, {"user_play_3"}, 2, 3},
        {"later days after a broken streak", 2, 3, 4, {"user_play_4"}, 2, 4},
        {"day 30 is the last play day", 30, 29, 30, {"user_play_30_day_streak", "user_play_30"}, 31, 30},
        {"day 31 sends no play-day event", 31, 30, 31, {"user_play_31_day_streak"}, 32, 30},
        {"a day count that came back down", 5, 4, 2, {"user_play_2"}, 5, 2},
        {"play day absent on a late day", 0, {}, 12, {"user_play_12"}, 0, 12},
    };
    for (const PlayDayCase& c : cases) {
        SCOPED_TRACE(c.label);
        engine::MemoryKeyValueStore fresh;
        // The clock stays pinned and the first start moves back by `day` whole days, so the day
        // count is exactly `day`.
        fresh.SetString("TimeStart", (PinnedNow() - engine::Duration::FromDays(c.day)).FormatRoundTrip());
        if (c.userPlayDay) fresh.SetInt("user_play_day", *c.userPlayDay);
        if (c.playDay) fresh.SetInt("play_day", *c.playDay);
        Launch launch(fresh);
        launch.Start();
        launch.StartUp();

        std::vector<std::string> playEvents;
        for (const auto& name : launch.AttributionEventNames())
            if (name.rfind("user_play_", 0) == 0) playEvents.push_back(name);
        EXPECT_EQ(playEvents, c.events);
        EXPECT_EQ(fresh.GetInt("user_play_day", 0), c.userPlayDayAfter);
        // The default of -1 can't be mistaken for a stored day, so an absent key and day 0 stay
        // distinguishable.
        EXPECT_EQ(fresh.GetInt("play_day", -1), c.playDayAfter);
        EXPECT_TRUE(launch.log.Contains("::: user_play_day  " + std::to_string(c.day)));
        for (const auto& name : c.events) EXPECT_TRUE(launch.log.Contains("LogEvent:: " + name)) << name;
        for (const auto& e : CallsOf<services::AttributionEventSent>(launch.services.attribution.Calls()))
            if (e.name.rfind("user_play_", 0) == 0) {
                EXPECT_EQ(e.values, (services::TextMap{{"dayCount", std::to_string(c.day)}}));
            }
    }
}

TEST_F(PlayDays, ALaunchOnDaysZeroOneAndThree) {
    std::vector<std::string> all;
    for (int day : {0, 1, 3}) {
        // Here the store is kept and the clock moves forward, so each launch reads what the one
        // before it wrote. Day 0 leaves user_play_day at 1 and day 1 raises it to 2; day 3 doesn't
        // match 2, so it sends the play-day event alone.
        engine::WallClock::Set((PinnedNow() + engine::Duration::FromDays(day)).ToInstant());
        Launch launch(store);
        launch.Start();
        launch.StartUp();
        for (const auto& name : launch.AttributionEventNames())
            if (name.rfind("user_play_", 0) == 0) all.push_back(name);
    }
    EXPECT_EQ(all, (std::vector<std::string>{"user_play_0_day_streak", "user_play_0",
                                             "user_play_1_day_streak", "user_play_1", "user_play_3"}));
}

}  // namespace
