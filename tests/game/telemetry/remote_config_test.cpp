/*
 * Takes the telemetry manager through launches with scripted fetches and checks which settings end
 * up in its fields, in the advertising manager and in the store. By the end of Start() the
 * authored values are set and the stored ones applied over them; StartUp() then runs the fetch,
 * and a successful one is written to the store and applied. A text that does not read leaves its
 * field as it was and logs a warning. The store outlives a Launch, so two launches on one store
 * act as a restart of the game.
 */
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/serial/json_record.hpp"
#include "tests/game/telemetry/telemetry_fixture.hpp"

namespace {

using services::FetchOutcome;
using services::FetchStatus;
using telemetry_test::CallsOf;
using telemetry_test::Launch;
using telemetry_test::PinnedNow;

// Names only some of the members, and RemoteSettings() must be kept equal to what it reads as.
// Members left out here stay at their defaults there.
const std::string kRemoteSettings =
    R"({"banner_setting":{"BannerFormat":2,"CanShowBanner":1},"interstitial_setting":{"TimeBetweenDisplays":30},)"
    R"("rewarded_video_setting":{"CanShowRewardedVideo":1,"RewarededVideoClickTimeLimit":12}})";

Ads_Settings_Config RemoteSettings() {
    Ads_Settings_Config config;
    config.banner_setting.BannerFormat = 2;
    config.banner_setting.CanShowBanner = 1;
    config.interstitial_setting.TimeBetweenDisplays = 30;
    config.rewarded_video_setting.CanShowRewardedVideo = 1;
    config.rewarded_video_setting.RewarededVideoClickTimeLimit = 12;
    return config;
}

// Differs from RemoteSettings() in the click limit (3 against 12) and in the banner and
// interstitial parts, so a comparison tells which of the two was applied.
Ads_Settings_Config AuthoredSettings() {
    Ads_Settings_Config config;
    config.rewarded_video_setting.CanShowRewardedVideo = 1;
    config.rewarded_video_setting.RewarededVideoClickTimeLimit = 3;
    return config;
}

// Passed to Start(), which lets stored values win over these: with "8" in the store the field ends
// at 8, not 7. cooldown_show_app_open is not set, so tests see its own default of 5.
void Author(TelemetryManager& t) {
    t.ads_Settings_Config = AuthoredSettings();
    t.ads_show_app_open = 0;
    t.max_time_loadding = 7;
}

// Outcome and status keep the script's defaults, with which the fetch succeeds; tests of failure
// set them afterwards. The fixed time makes the logged line predictable: 07:00 UTC is written as
// 14:00 at +07:00.
services::FetchScript Fetched(std::map<std::string, std::string> values) {
    services::FetchScript script;
    script.values = std::move(values);
    // 2025-03-05T07:00:00Z
    script.fetchTime = std::chrono::system_clock::time_point(std::chrono::seconds(1741158000));
    return script;
}

// Each value differs from the one in force without it (1 against 0, 8 against 7, 10 against 5), so
// a key that was not applied shows.
const std::map<std::string, std::string> kAllFour = {{"Ads_Settings", kRemoteSettings},
                                                     {"ads_show_app_open", "1"},
                                                     {"max_time_loadding", "8"},
                                                     {"cooldown_show_app_open", "10"}};

// rfind with position 0 matches only at the start, so this keeps the lines that begin with
// "Fetch", "Fetching" among them. The level is not looked at, so the error line of a failed fetch
// is returned as well.
std::vector<std::string> InfoLines(const engine::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& e : log.Entries())
        if (e.text.rfind("Fetch", 0) == 0) lines.push_back(e.text);
    return lines;
}

class RemoteConfig : public telemetry_test::TelemetryTest {};

TEST_F(RemoteConfig, FirstLaunchKeepsTheAuthoredValuesUntilTheFetchThenCachesAndAppliesIt) {
    Launch launch(store);
    launch.services.remoteConfig.SetFetchScript(Fetched(kAllFour));
    auto& t = launch.Start(Author);
    // Nothing is stored yet, so Start() leaves the authored 7, and the advertising manager already
    // holds the authored record before any fetch.
    EXPECT_EQ(t.max_time_loadding, 7);
    EXPECT_EQ(t.cooldown_show_app_open, 5);
    EXPECT_EQ(launch.ads->ads_Config, AuthoredSettings());

    launch.StartUp();
    EXPECT_EQ(t.ads_Settings_Config, RemoteSettings());
    EXPECT_EQ(launch.ads->ads_Config, RemoteSettings());
    EXPECT_EQ(t.ads_show_app_open, 1);
    EXPECT_EQ(t.max_time_loadding, 8);
    EXPECT_EQ(t.cooldown_show_app_open, 10);
    // The store keeps the texts exactly as received, not a rewritten form of the parsed values.
    for (const auto& [key, text] : kAllFour) EXPECT_EQ(store.GetString(key), text) << key;
    EXPECT_EQ(store.GetString("current_ltv"), "0");
    EXPECT_EQ(CallsOf<services::UserPropertySet>(launch.services.analytics.Calls()),
              (std::vector<services::UserPropertySet>{{"pr_current_ltv", "0"}}));
    EXPECT_EQ(
        InfoLines(launch.log),
        (std::vector<std::string>{
            "Fetching data...", "Fetch completed successfully!",
            "Fetch Remote data loaded and ready for use. Last fetch time 2025-03-05T14:00:00.0000000+07:00.",
            "Fetching SetDataLocal"}));
    EXPECT_EQ(CallsOf<services::ActivateRequested>(launch.services.remoteConfig.Calls()).size(), 1u);
}

// The first launch ends with its block, so only the store carries the values over. They are
// checked before StartUp() to show that they come from the store, and again after the failed fetch
// to show that it resets nothing.
TEST_F(RemoteConfig, SecondLaunchAppliesTheCachedValuesAtOnceAndKeepsThemWhenTheFetchFails) {
    {
        Launch first(store);
        first.services.remoteConfig.SetFetchScript(Fetched(kAllFour));
        first.Start(Author);
        first.StartUp();
    }
    Launch second(store);
    services::FetchScript failing;
    failing.outcome = FetchOutcome::Faulted;
    second.services.remoteConfig.SetFetchScript(failing);
    auto& t = second.Start(Author);
    EXPECT_EQ(t.max_time_loadding, 8);
    EXPECT_EQ(t.ads_show_app_open, 1);
    EXPECT_EQ(t.cooldown_show_app_open, 10);
    EXPECT_EQ(second.ads->ads_Config, RemoteSettings());

    second.StartUp();
    EXPECT_EQ(t.max_time_loadding, 8);
    EXPECT_EQ(second.ads->ads_Config, RemoteSettings());
    EXPECT_EQ(InfoLines(second.log),
              (std::vector<std::string>{"Fetching data...", "Fetch encountered an error.",
                                        "Fetch FetchComplete was unsuccessful\nLastFetchStatus: Failure"}));
}

TEST_F(RemoteConfig, AFetchThatDoesNotEndInSuccessActivatesNothingAndSendsNoPlayDays) {
    struct Case {
        FetchOutcome outcome;
        std::optional<FetchStatus> status;
        const char* outcomeLine;
        const char* statusName;
    };
    // Success needs both a completed outcome and a good status. The last two cases complete, and
    // log so, yet are refused on status alone; the first two set no status and report Failure.
    for (const Case& c :
         {Case{FetchOutcome::Cancelled, std::nullopt, "Fetch canceled.", "Failure"},
          Case{FetchOutcome::Faulted, std::nullopt, "Fetch encountered an error.", "Failure"},
          Case{FetchOutcome::Completed, FetchStatus::Failure, "Fetch completed successfully!", "Failure"},
          Case{FetchOutcome::Completed, FetchStatus::Pending, "Fetch completed successfully!", "Pending"}}) {
        SCOPED_TRACE(c.outcomeLine + std::string(" / ") + c.statusName);
        engine::MemoryKeyValueStore fresh;
        // 9 is neither the authored 7 nor the fetched 8, so the field shows that the stored value
        // was applied and the fetched one was not.
        fresh.SetString("max_time_loadding", "9");
        Launch launch(fresh);
        services::FetchScript script = Fetched(kAllFour);
        script.outcome = c.outcome;
        script.status = c.status;
        launch.services.remoteConfig.SetFetchScript(script);
        auto& t = launch.Start(Author);
        launch.StartUp();

        EXPECT_TRUE(CallsOf<services::ActivateRequested>(launch.services.remoteConfig.Calls()).empty());
        EXPECT_EQ(t.max_time_loadding, 9);
        EXPECT_EQ(t.ads_Settings_Config, AuthoredSettings());
        EXPECT_EQ(fresh.GetString("max_time_loadding"), "9");
        EXPECT_FALSE(fresh.HasKey("current_ltv"));
        EXPECT_TRUE(launch.AttributionEventNames().empty());
        EXPECT_EQ(InfoLines(launch.log),
                  (std::vector<std::string>{"Fetching data...", c.outcomeLine,
                                            "Fetch FetchComplete was unsuccessful\nLastFetchStatus: " +
                                                std::string(c.statusName)}));
        EXPECT_TRUE(launch.log.Contains(engine::LogLevel::Error, "Fetch FetchComplete was unsuccessful"));
    }
}

TEST_F(RemoteConfig, ACachedNumberThatIsNotAWholeNumberLeavesTheFieldWithALogLine) {
    struct Case {
        const char* text;
        int expected;  // the authored 7 when refused
        bool refused;
    };
    // Surrounding blanks and one leading sign are accepted. A fraction, a hex prefix, a second
    // number or a second sign is refused, and so is 99999999999, which does not fit a 32-bit int.
    // Start() alone is enough here, as the stored text is read there.
    for (const Case& c :
         {Case{"8", 8, false}, Case{" 9\t", 9, false}, Case{"+4", 4, false}, Case{"-2", -2, false},
          Case{"abc", 7, true}, Case{"", 7, true}, Case{"7.5", 7, true}, Case{"99999999999", 7, true},
          Case{"0x10", 7, true}, Case{"1 2", 7, true}, Case{"+-3", 7, true}}) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        engine::MemoryKeyValueStore fresh;
        fresh.SetString("max_time_loadding", c.text);
        Launch launch(fresh);
        auto& t = launch.Start(Author);
        EXPECT_EQ(t.max_time_loadding, c.expected);
        EXPECT_EQ(launch.log.Contains(engine::LogLevel::Warning, "max_time_loadding"), c.refused);
    }
}

TEST_F(RemoteConfig, ACachedAdvertisingRecordThatDoesNotReadLeavesTheSettingsWithALogLine) {
    // The texts fail at different depths: broken JSON, a root that is no object, a section that is
    // a number, and a member given as a fraction or as text. In each case the whole record is
    // refused and the authored one stays.
    for (const char* text : {"{oops", "[]", "7", R"({"banner_setting":7})",
                             R"({"rewarded_video_setting":{"CanShowRewardedVideo":1.5}})",
                             R"({"rewarded_video_setting":{"CanShowRewardedVideo":"1"}})"}) {
        SCOPED_TRACE(text);
        engine::MemoryKeyValueStore fresh;
        fresh.SetString("Ads_Settings", text);
        Launch launch(fresh);
        auto& t = launch.Start(Author);
        EXPECT_EQ(t.ads_Settings_Config, AuthoredSettings());
        EXPECT_EQ(launch.ads->ads_Config, AuthoredSettings());
        EXPECT_TRUE(launch.log.Contains(engine::LogLevel::Warning, "Ads_Settings"));
    }
}

TEST_F(RemoteConfig, BadRemoteTextsAreCachedAsReceivedAndTheRestStillApplies) {
    store.SetString("Ads_Settings", kRemoteSettings);
    store.SetString("ads_show_app_open", "1");
    store.SetString("max_time_loadding", "8");
    Launch launch(store);
    launch.services.remoteConfig.SetFetchScript(Fetched(
        {{"Ads_Settings", "not json"}, {"ads_show_app_open", "yes"}, {"cooldown_show_app_open", "12"}}));
    auto& t = launch.Start(Author);
    // Blanked after Start() has filled it, so that finding the cached record here again proves
    // that StartUp() hands the settings over even when the fetched record is refused.
    launch.ads->ads_Config = {};
    launch.StartUp();

    EXPECT_EQ(t.ads_Settings_Config, RemoteSettings());
    EXPECT_EQ(launch.ads->ads_Config, RemoteSettings());  // passed on all the same
    EXPECT_EQ(t.ads_show_app_open, 1);
    // The fetch has no max_time_loadding, yet the stored 8 is overwritten below. The field keeps
    // the 8 it took at Start(), and the key gets a warning like the two bad texts.
    EXPECT_EQ(t.max_time_loadding, 8);
    EXPECT_EQ(t.cooldown_show_app_open, 12);
    EXPECT_EQ(store.GetString("Ads_Settings"), "not json");
    EXPECT_EQ(store.GetString("ads_show_app_open"), "yes");
    EXPECT_TRUE(store.HasKey("max_time_loadding"));
    EXPECT_EQ(store.GetString("max_time_loadding"), "");
    EXPECT_EQ(store.GetString("cooldown_show_app_open"), "12");
    for (const char* key : {"Ads_Settings", "ads_show_app_open", "max_time_loadding"})
        EXPECT_TRUE(launch.log.Contains(engine::LogLevel::Warning, key)) << key;
    EXPECT_FALSE(launch.AttributionEventNames().empty());  // the play-day events still ran
}

// The cached text is read again at the next launch: a fetched value nested past
// any sense is refused now and then, and both launches go on.
TEST_F(RemoteConfig, AFetchedRecordNestedPastAnySenseIsRefusedAtThisLaunchAndTheNext) {
    // 70000 levels are far beyond the limit of 64 named in the warning. A reader that recursed
    // without a limit could use up the stack on such a text.
    const std::string deep = std::string(70000, '[') + std::string(70000, ']');
    for (int launchNumber : {1, 2}) {
        SCOPED_TRACE(launchNumber);
        Launch launch(store);
        launch.services.remoteConfig.SetFetchScript(Fetched({{"Ads_Settings", deep}}));
        auto& t = launch.Start(Author);
        launch.StartUp();
        EXPECT_EQ(t.ads_Settings_Config, AuthoredSettings());
        // The text is stored although it was refused, so the second round meets it in the store at
        // Start() as well as in its own fetch.
        EXPECT_EQ(store.GetString("Ads_Settings"), deep);
        EXPECT_TRUE(launch.log.Contains(engine::LogLevel::Warning, "nested deeper than 64 levels"));
        EXPECT_TRUE(launch.log.Contains(engine::LogLevel::Warning, "Ads_Settings holds no"));
    }
}

TEST_F(RemoteConfig, AKeyTheServiceDoesNotHoldKeepsTheAuthoredValueAtLaterLaunches) {
    {
        Launch first(store);
        first.services.remoteConfig.SetFetchScript(Fetched({{"ads_show_app_open", "1"}}));
        auto& t = first.Start(Author);
        first.StartUp();
        EXPECT_EQ(t.max_time_loadding, 7);
    }
    Launch next(store);
    // The store now has an entry for max_time_loadding that does not read as a number, so the
    // authored 7 must survive that entry, while the fetched ads_show_app_open is applied from the
    // store.
    auto& t = next.Start(Author);
    EXPECT_EQ(t.max_time_loadding, 7);
    EXPECT_EQ(t.ads_show_app_open, 1);
}

TEST_F(RemoteConfig, ARecordWithoutTheRewardedSettingsReadsThemAsZeros) {
    Launch launch(store);
    launch.services.remoteConfig.SetFetchScript(
        Fetched({{"Ads_Settings", R"({"banner_setting":{"BannerFormat":3},"extra":{"x":1},)"
                                  R"("interstitial_setting":{"canshowinterstitial":1}})"}}));
    auto& t = launch.Start(Author);
    launch.StartUp();
    // A record replaces the settings as a whole instead of being merged, so the authored rewarded
    // values 1 and 3 are gone. The unknown "extra" is skipped, and the lower-case
    // canshowinterstitial does not match CanShowInterstitial, which leaves BannerFormat as the
    // only member set.
    Ads_Settings_Config expected;
    expected.banner_setting.BannerFormat = 3;
    EXPECT_EQ(t.ads_Settings_Config, expected);
    EXPECT_EQ(launch.ads->ads_Config.rewarded_video_setting, Rewarded_Video_Setting{});
}

TEST_F(RemoteConfig, AStoredRevenueSumIsLeftAlone) {
    // A sum already stored is neither reset to "0" nor sent as a user property; on a first launch
    // both happen.
    store.SetString("current_ltv", "1.25");
    Launch launch(store);
    launch.services.remoteConfig.SetFetchScript(Fetched(kAllFour));
    launch.Start(Author);
    launch.StartUp();
    EXPECT_EQ(store.GetString("current_ltv"), "1.25");
    EXPECT_TRUE(CallsOf<services::UserPropertySet>(launch.services.analytics.Calls()).empty());
}

TEST_F(RemoteConfig, WithoutAnAdvertisingManagerTheFieldsAreSetAndALaterManagerTakesThem) {
    Launch launch(store, /*withAdsManager=*/false);
    launch.services.remoteConfig.SetFetchScript(Fetched(kAllFour));
    auto& t = launch.Start(Author);
    launch.StartUp();
    EXPECT_EQ(t.ads_Settings_Config, RemoteSettings());

    // This manager is created after the fetch, so nothing was pushed to it; SetAdsConfig() makes
    // it pick up the settings that the telemetry manager already holds.
    auto& ads = launch.scene.CreateObject("AdsManager").AddComponent<AdsManager>();
    ads.SetAdsConfig();
    EXPECT_EQ(ads.ads_Config, RemoteSettings());
}

TEST(AdsSettingsConfig, WritesTheRemoteMemberNamesInTheirOrder) {
    Ads_Settings_Config config;
    // The values 1 to 16 are all different, so two members swapped in order or name would show.
    // BannerValidDurationBetween_2_Clicks and TimeBetweenDisplays each occur in two sections and
    // must not be mixed up: 6 and 15, 11 and 16.
    config.banner_setting = {1, 2, 3, 4, 5, 6, 7};
    config.interstitial_setting = {8, 9, 10, 11, 12};
    config.rewarded_video_setting = {13, 14, 15, 16};
    // The names must match the remote record letter for letter, RewarededVideoClickTimeLimit
    // included; a corrected spelling would no longer find the fetched value.
    const std::string text =
        R"({"banner_setting":{"BannerFormat":1,"CanShowBanner":2,"BannerStartGameDelay":3,)"
        R"("BannerClickTimeLimit":4,"BannerRequestAfterClickDelay":5,"BannerValidDurationBetween_2_Clicks":6,)"
        R"("CanShowBannerAfterInvalidClick":7},"interstitial_setting":{"CanShowInterstitial":8,)"
        R"("InterstitialLostFocus":9,"InterstitialClickTimeLimit":10,"TimeBetweenDisplays":11,)"
        R"("CanShowInterstitialAfterInvalidClick":12},"rewarded_video_setting":{"CanShowRewardedVideo":13,)"
        R"("RewarededVideoClickTimeLimit":14,"BannerValidDurationBetween_2_Clicks":15,"TimeBetweenDisplays":16}})";
    EXPECT_EQ(engine::WriteJson(config), text);
    EXPECT_EQ(engine::ReadJson<Ads_Settings_Config>(text), config);
}

}  // namespace
