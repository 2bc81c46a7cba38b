#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "services/ads/ad_mediation_stand_in.hpp"
#include "tests/services/support/test_loop.hpp"

namespace services {
namespace {

// A started SDK, looked at in drains a quarter of a second apart.
class StartedAds : public ::testing::Test {
protected:
    // The start is answered in a drain, so one is run at time 0. Without it the SDK would not
    // count as started and no format would be available.
    StartedAds() {
        ads.Initialize({});
        loop.DrainAt(0.0);
    }

    // Stops at the first drain at or after t and does nothing if t has passed. Steps of 0.25 are
    // exact in binary, so Now() lands exactly on values such as 4.75 and the tests can compare
    // times for equality.
    void RunUntil(double t) {
        while (loop.Now() < t) loop.Advance(0.25);
    }

    testing::TestLoop loop;
    // Takes the loop's queue, so it must come after loop in the class.
    AdMediationStandIn ads{loop.queue};
};

using Close = std::pair<double, bool>;  // drain time, completed

// An empty closes list means that the callback must never run, which is different from a close
// with false.
struct RewardedCase {
    std::string name;
    bool available;
    ShowScript script;
    std::vector<Close> closes;
};

// GoogleTest finds this by its name and uses it to print the case, giving the name in place of raw
// bytes.
void PrintTo(const RewardedCase& c, std::ostream* out) {
    *out << c.name;
}

class RewardedShow : public StartedAds, public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(RewardedShow, ReportsTheCloseAsScripted) {
    const RewardedCase& c = GetParam();
    ads.SetAvailable(AdFormat::Rewarded, c.available);
    ads.SetShowScript(AdFormat::Rewarded, c.script);
    // The show starts at 1.0, so each expected close is 1.0 plus the scripted length.
    RunUntil(1.0);

    std::vector<Close> closes;
    ads.ShowRewardedVideo([&](bool completed) { closes.emplace_back(loop.Now(), completed); });
    EXPECT_TRUE(closes.empty()) << "reported inside the show";
    // The latest close expected is at 3.0. Running on to 10.0 would also catch a late or a second
    // one.
    RunUntil(10.0);

    EXPECT_EQ(closes, c.closes);
    // The request is recorded even in the cases where the show is dropped.
    EXPECT_EQ(ads.Commands().back(), AdMediationCall(ShowRequested{AdFormat::Rewarded}));
}

// Completed closes at 1.0 + 2.0 = 3.0 and Skipped at 1.0 + 1.5 = 2.5. A failure to present takes
// no time but still waits for the next drain, 1.25, and reports false. A dropped show reports
// nothing, and neither does one with no video held, whatever its script says.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, RewardedShow,
    ::testing::Values(RewardedCase{"Completed", true, {ShowResult::Completed, 2.0}, {{3.0, true}}},
                      RewardedCase{"Skipped", true, {ShowResult::Skipped, 1.5}, {{2.5, false}}},
                      RewardedCase{"FailedToPresentIsReportedAsClosed",
                                   true,
                                   {ShowResult::FailedToPresent, 0.0},
                                   {{1.25, false}}},
                      RewardedCase{"Dropped", true, {ShowResult::Dropped, 0.0}, {}},
                      RewardedCase{"NoVideoHeldIsDropped", false, {ShowResult::Completed, 0.0}, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(StartedAds, AnAppOpenAdReportsItsCloseWithoutAFlag) {
    ads.SetAvailable(AdFormat::AppOpen, true);
    ads.SetShowScript(AdFormat::AppOpen, {ShowResult::Skipped, 4.0});
    std::vector<double> closes;
    ads.ShowAppOpenAd([&] { closes.push_back(loop.Now()); });
    // 3.75 is the last drain before the scripted 4.0, so the close must not have come yet.
    RunUntil(3.75);
    EXPECT_TRUE(closes.empty());
    RunUntil(4.0);
    EXPECT_EQ(closes, (std::vector<double>{4.0}));
}

TEST_F(StartedAds, AnAppOpenAdThatFailsToPresentStillReportsItsClose) {
    ads.SetAvailable(AdFormat::AppOpen, true);
    ads.SetShowScript(AdFormat::AppOpen, {ShowResult::FailedToPresent, 0.0});
    int closes = 0;
    ads.ShowAppOpenAd([&] { ++closes; });
    // One drain is enough, since a show that fails to present has no length to wait for.
    loop.Advance(0.25);
    EXPECT_EQ(closes, 1);
}

TEST_F(StartedAds, ADroppedAppOpenShowNeverReports) {
    ads.SetAvailable(AdFormat::AppOpen, true);
    ads.SetShowScript(AdFormat::AppOpen, {ShowResult::Dropped, 0.0});
    int closes = 0;
    ads.ShowAppOpenAd([&] { ++closes; });
    RunUntil(60.0);
    EXPECT_EQ(closes, 0);
    // The empty queue shows that the close is not merely late: nothing is left that could still
    // report it.
    EXPECT_TRUE(loop.queue.Empty());
}

// Does not use the StartedAds fixture, because the SDK must not have started when the first checks
// are made.
TEST(AdMediationAvailability, NothingIsAvailableBeforeTheSdkHasStarted) {
    testing::TestLoop loop;
    AdMediationStandIn ads(loop.queue);
    ads.SetAvailable(AdFormat::AppOpen, true);
    ads.SetAvailable(AdFormat::Rewarded, true);
    ads.SetAvailable(AdFormat::Interstitial, true);
    EXPECT_FALSE(ads.IsAppOpenAdAvailable());
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    EXPECT_FALSE(ads.IsInterstitialLoaded());

    // The availability set earlier is kept and takes effect once the start has been drained; it
    // need not be set again.
    ads.Initialize({});
    loop.Advance(0.25);
    EXPECT_TRUE(ads.IsAppOpenAdAvailable());
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    EXPECT_TRUE(ads.IsInterstitialLoaded());
}

TEST_F(StartedAds, AvailabilityChangesInTheDrainItIsScriptedFor) {
    // Both delays count from now, time 0, so the two changes do not add up: on at 2.0, off at 5.0.
    ads.SetAvailableAfter(AdFormat::Rewarded, 2.0, true);
    ads.SetAvailableAfter(AdFormat::Rewarded, 5.0, false);
    std::vector<std::pair<double, bool>> seen;
    // 24 steps of 0.25 cover 6.0 seconds, one second past the last change.
    for (int i = 0; i < 24; ++i) {
        loop.Advance(0.25);
        bool now = ads.IsRewardedVideoAvailable();
        // Keeps the first answer and then only the changes, so three entries describe all 24
        // queries. The first is seen at 0.25, after the first step.
        if (seen.empty() || seen.back().second != now) seen.emplace_back(loop.Now(), now);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<double, bool>>{{0.25, false}, {2.0, true}, {5.0, false}}));
}

TEST_F(StartedAds, AVideoThatExpiresBeforeTheShowIsDropped) {
    ads.SetAvailable(AdFormat::Rewarded, true);
    ads.SetAvailableAfter(AdFormat::Rewarded, 0.25, false);
    ASSERT_TRUE(ads.IsRewardedVideoAvailable());
    loop.Advance(0.25);
    int closes = 0;
    // What counts is whether a video is held at the moment of the show; that it was available one
    // drain earlier does not help.
    ads.ShowRewardedVideo([&](bool) { ++closes; });
    RunUntil(5.0);
    EXPECT_EQ(closes, 0);
}

TEST_F(StartedAds, LoadsAreRecordedAndThrowTheScriptedErrorText) {
    ads.LoadRewardedVideo("rewarded-unit");
    ads.SetLoadFailure(AdFormat::Rewarded, "load refused: no fill");
    try {
        // This call throws, yet it is still in the list checked at the end: the load is recorded
        // before it fails.
        ads.LoadRewardedVideo("rewarded-unit");
        FAIL() << "the load went through";
    } catch (const AdLoadError& e) {
        EXPECT_STREQ(e.what(), "load refused: no fill");
    }
    // The failure was set for the rewarded format, so an interstitial load must go through.
    EXPECT_NO_THROW(ads.LoadInterstitial("interstitial-unit"));
    // An empty value takes the failure away; until then it would apply to later rewarded loads
    // too.
    ads.SetLoadFailure(AdFormat::Rewarded, std::nullopt);
    EXPECT_NO_THROW(ads.LoadRewardedVideo(""));

    EXPECT_EQ(ads.Commands(), (std::vector<AdMediationCall>{
                                  StartRequested{},
                                  LoadRequested{AdFormat::Rewarded, "rewarded-unit"},
                                  LoadRequested{AdFormat::Rewarded, "rewarded-unit"},
                                  LoadRequested{AdFormat::Interstitial, "interstitial-unit"},
                                  LoadRequested{AdFormat::Rewarded, ""},
                              }));
}

// The focus changes and the close share one list, so a case fixes their order as well as their
// times.
struct FocusCase {
    std::string name;
    AdFormat format;
    ShowScript script;
    std::vector<std::pair<double, std::string>> heard;  // focus changes and the close, by drain time
};

void PrintTo(const FocusCase& c, std::ostream* out) {
    *out << c.name;
}

class FullScreenShow : public StartedAds, public ::testing::WithParamInterface<FocusCase> {};

// A real full-screen ad takes the focus for as long as it plays, so the game
// sees the focus go in the drain after the show starts and come back with the close.
TEST_P(FullScreenShow, TakesTheFocusWhileItPlays) {
    const FocusCase& c = GetParam();
    std::vector<std::pair<double, std::string>> heard;
    // Stamps each event with the time of the drain in which it is heard. All the callbacks below
    // write through it.
    auto at = [&](const std::string& what) { heard.emplace_back(loop.Now(), what); };
    // Set before the show, so that the loss of focus at its start is heard.
    ads.SetFocusTarget([&](bool hasFocus) { at(hasFocus ? "focus back" : "focus lost"); });
    ads.SetAvailable(c.format, true);
    ads.SetShowScript(c.format, c.script);
    RunUntil(1.0);
    if (c.format == AdFormat::AppOpen) {
        ads.ShowAppOpenAd([&] { at("closed"); });
    } else {
        ads.ShowRewardedVideo([&](bool) { at("closed"); });
    }
    EXPECT_TRUE(heard.empty()) << "nothing inside the show";
    // The longest case closes at 31.0, so by 40.0 everything that can come has come.
    RunUntil(40.0);
    EXPECT_EQ(heard, c.heard);
}

// With the show at 1.0, the focus goes at the next drain, 1.25, and returns at 1.0 plus the
// length: 31.0, 6.0 or 16.0. In that drain the focus comes back before the close is reported, so
// the game already has it when its callback runs. A failed show gives the close alone, and a
// dropped one gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, FullScreenShow,
    ::testing::Values(FocusCase{"RewardedWatched",
                                AdFormat::Rewarded,
                                {ShowResult::Completed, 30.0},
                                {{1.25, "focus lost"}, {31.0, "focus back"}, {31.0, "closed"}}},
                      FocusCase{"RewardedSkipped",
                                AdFormat::Rewarded,
                                {ShowResult::Skipped, 5.0},
                                {{1.25, "focus lost"}, {6.0, "focus back"}, {6.0, "closed"}}},
                      FocusCase{"AppOpen",
                                AdFormat::AppOpen,
                                {ShowResult::Completed, 15.0},
                                {{1.25, "focus lost"}, {16.0, "focus back"}, {16.0, "closed"}}},
                      FocusCase{"FailingToPresentNeverTakesIt",
                                AdFormat::Rewarded,
                                {ShowResult::FailedToPresent, 0.0},
                                {{1.25, "closed"}}},
                      FocusCase{"DroppedNeverTakesIt", AdFormat::AppOpen, {ShowResult::Dropped, 0.0}, {}}),
    [](const auto& info) { return info.param.name; });

// Skipped counts as earning: revenue depends on the ad being presented, not on its being watched
// to the end.
struct EarningCase {
    const char* name;
    AdFormat format;
    ShowResult result;
    bool earns;
};

// A show that presents earns what its script says, reported from the SDK's
// thread as it starts; one that never presents earns nothing.
TEST_F(StartedAds, AShowThatPresentsReportsItsScriptedRevenue) {
    const PaidReport report{AdValue{12500, AdPrecision::Precise}, AdSourceInfo{"unit-1", "Network One"}};
    // All five cases run on one fixture with a clock that keeps going, so times are taken relative
    // to shownAt and each case has to clean up after itself.
    for (const EarningCase& c :
         {EarningCase{"watched", AdFormat::Rewarded, ShowResult::Completed, true},
          EarningCase{"skipped", AdFormat::Rewarded, ShowResult::Skipped, true},
          EarningCase{"app-open", AdFormat::AppOpen, ShowResult::Completed, true},
          EarningCase{"failed", AdFormat::Rewarded, ShowResult::FailedToPresent, false},
          EarningCase{"dropped", AdFormat::AppOpen, ShowResult::Dropped, false}}) {
        // Adds the case's name to any failure inside the loop, which would otherwise point to the
        // same line for all five.
        SCOPED_TRACE(c.name);
        std::vector<std::pair<double, AdValue>> paid;
        const auto id = ads.AddPaidListener(
            c.format, [&](const AdValue& value, const std::optional<AdSourceInfo>& source) {
                paid.emplace_back(loop.Now(), value);
                EXPECT_EQ(source, report.source);
            });
        ads.SetAvailable(c.format, true);
        // Every case gets a length of 2.0, but the revenue is expected well before that, at the
        // start of the show.
        ads.SetShowScript(c.format, {c.result, 2.0});
        ads.SetShowRevenue(c.format, report);
        const double shownAt = loop.Now();
        if (c.format == AdFormat::AppOpen)
            ads.ShowAppOpenAd({});
        else
            ads.ShowRewardedVideo({});
        EXPECT_TRUE(paid.empty()) << "reported at a drain, never inside the show";
        // Five seconds outlast the 2.0 second show, so nothing from this case is left over for the
        // next one.
        RunUntil(shownAt + 5.0);
        using Reports = std::vector<std::pair<double, AdValue>>;
        // The report is due at the first drain after the show, 0.25 later, and exactly once. Cases
        // that never present must leave the list empty.
        EXPECT_EQ(paid, (c.earns ? Reports{{shownAt + 0.25, report.value}} : Reports{}));
        // The listener refers to this round's paid vector, which ends with the round. If it
        // stayed, a later show of the same format would call it with a dead reference.
        ads.RemoveListener(id);
    }
}

// An SDK that holds one video: a show uses it up, and a requested load brings
// the next one after the scripted time, once however often it is asked for.
TEST_F(StartedAds, AHeldAdIsUsedUpByAShowAndALoadBringsTheNextOne) {
    // Starts with one video in hand; 3.0 is the time a requested load takes to bring another.
    ads.HoldOneAd(AdFormat::Rewarded, 3.0);
    ASSERT_TRUE(ads.IsRewardedVideoAvailable());
    ads.LoadRewardedVideo("unit");  // one is held: nothing to bring
    int closes = 0;
    ads.ShowRewardedVideo([&](bool) { ++closes; });
    // The video is gone as soon as the show is requested, not when it closes, which is why the
    // second show below is dropped.
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    ads.ShowRewardedVideo([&](bool) { ++closes; });  // none left: dropped
    RunUntil(2.0);
    // Two shows were requested but only the first had a video, so there is one close.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());

    // Asked for at 2.0, the load is due at 2.0 + 3.0 = 5.0. The second request comes while the
    // first is still running and must neither restart it nor queue another.
    ads.LoadRewardedVideo("unit");
    ads.LoadRewardedVideo("unit");
    // The last drain before the load is due.
    RunUntil(4.75);
    EXPECT_FALSE(ads.IsRewardedVideoAvailable());
    RunUntil(5.0);
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
    // Uses up the video that has just arrived. If the repeated request had brought one too, the
    // final check would find it.
    ads.ShowRewardedVideo([&](bool) { ++closes; });
    RunUntil(6.0);
    EXPECT_EQ(closes, 2);
    EXPECT_FALSE(ads.IsRewardedVideoAvailable())
        << "the second load asked for while loading brought nothing more";
}

TEST_F(StartedAds, AnAlwaysAvailableAdIsNeverUsedUpAndOneNeverHeldNeverLoads) {
    ads.SetAvailable(AdFormat::Rewarded, true);
    // SetAvailable is a plain switch and not a stock: three shows in a row leave it on.
    for (int i = 0; i < 3; ++i) ads.ShowRewardedVideo({});
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());

    ads.SetAvailable(AdFormat::Interstitial, false);
    // No load time has been set for this format, so a request brings nothing however long the test
    // waits.
    ads.LoadInterstitial("unit");
    RunUntil(30.0);
    EXPECT_FALSE(ads.IsInterstitialLoaded());

    // The last argument starts the format with nothing in hand, but this time a load could bring
    // an ad after 1.0.
    ads.HoldOneAd(AdFormat::Interstitial, 1.0, false);
    EXPECT_FALSE(ads.IsInterstitialLoaded());
    ads.LoadInterstitial("unit");
    // The load asked for at 30.0 would be due at 31.0. Switching the format off in the meantime
    // cancels it, and the check at 35.0 is well past that time.
    ads.SetAvailable(AdFormat::Interstitial, false);
    RunUntil(35.0);
    EXPECT_FALSE(ads.IsInterstitialLoaded()) << "scripted away while it loaded";
}

TEST_F(StartedAds, AnAnswerStillWaitingWhenTheStandInGoesAwayIsDropped) {
    bool closed = false;
    {
        // Shares the fixture's queue, which lives on after this object. An answer left in the
        // queue must therefore not be carried out once its owner is gone.
        AdMediationStandIn shortLived(loop.queue);
        shortLived.SetStartScript(StartScript::AtOnce());
        // Even a start scripted to finish at once answers through the queue, and no drain runs
        // before the block ends. The flag is set by the start's answer, not by a show closing.
        shortLived.Initialize([&] { closed = true; });
    }
    // Drains the queue after the object has been destroyed, which is when a leftover answer would
    // run.
    RunUntil(1.0);
    EXPECT_FALSE(closed);
}

}  // namespace
}  // namespace services
