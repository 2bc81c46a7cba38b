/*
 * Drives a rewarded-video request from the call to its end and checks what is left behind: shows,
 * load requests, events, the callback, the waiting overlay and the no-video notice. The usual path
 * writes the store and settings, calls Build, scripts the ad service, calls Start, makes the
 * request and then runs time forward in measured portions. An accepted request raises the overlay,
 * waits 0.5 s of game time, and then either shows a video or puts up the notice. The store
 * outlives each Build, so values one case leaves there carry into the next unless they are cleared
 * or overwritten.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/game/ads/ads_fixture.hpp"

namespace {

using ads_test::AdsTest;
using ads_test::kFrame;
using services::AdFormat;
using services::ShowResult;

constexpr double kCloseAfter = 1.0;

struct RewardedCase {
    const char* name;
    bool availableAtRequest;
    std::optional<double> availableAfter;  // real seconds after the request
    // Scripted outcome of the show; in the "unavailable" row no show is made, so the value there
    // has no effect.
    ShowResult result;
    bool shown;
    // True for completed, skipped and failed shows alike: any answer from the show runs the
    // callback, and among the shows made here only a dropped one leaves it out.
    bool callback;
    bool notice;
    // Load requests counted when the request returns and again at the end, so a load asked for
    // later in the run also fails the case.
    int loads;
};

// One request per case: the overlay from the request on, the show 0.5 s of game
// time later, and what the player is left with once everything has settled.
TEST_F(AdsTest, ARewardedRequestEndsAsItsVideoDoes) {
    const RewardedCase cases[] = {
        {"unavailable", false, std::nullopt, ShowResult::Completed, false, false, true, 1},
        {"available during the wait", false, 0.25, ShowResult::Completed, true, true, false, 1},
        {"shown and completed", true, std::nullopt, ShowResult::Completed, true, true, false, 0},
        {"shown and skipped", true, std::nullopt, ShowResult::Skipped, true, true, false, 0},
        {"failing to present", true, std::nullopt, ShowResult::FailedToPresent, true, true, false, 0},
        {"dropped", true, std::nullopt, ShowResult::Dropped, true, false, true, 0},
    };
    for (const RewardedCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A shown case leaves noAdsFocus at 1 in the store, and the marker check below expects 0
        // where nothing was shown.
        store.DeleteAll();
        auto& w = Build();
        w.services.ads.SetAvailable(AdFormat::Rewarded, c.availableAtRequest);
        w.services.ads.SetShowScript(AdFormat::Rewarded, {c.result, kCloseAfter});
        w.Start();
        // Called right before the request, so the 0.25 s falls inside the 0.5 s wait: the request
        // finds no video and asks for a load, yet a show still follows.
        if (c.availableAfter) w.services.ads.SetAvailableAfter(AdFormat::Rewarded, *c.availableAfter, true);

        int callbacks = 0;
        // Starts at the failing value, so the later check passes only if the callback ran and
        // found the overlay already off.
        bool overlayAtCallback = true;
        w.ads->ShowRewardedVideo([&] {
            ++callbacks;
            overlayAtCallback = w.waitting->activeSelf();
        });
        EXPECT_TRUE(w.waitting->activeSelf());
        EXPECT_EQ(static_cast<int>(w.Loads().size()), c.loads);
        if (c.loads > 0) {
            EXPECT_EQ(w.Loads()[0], (services::LoadRequested{AdFormat::Rewarded, "reward-unit"}));
        }

        // Stops one frame short of the 0.5 s wait, so the single frame run next must be the one
        // that makes the show.
        w.Run(0.5 - kFrame);
        EXPECT_EQ(w.ShowsOf(AdFormat::Rewarded), 0);
        EXPECT_TRUE(w.waitting->activeSelf());
        w.Run(kFrame);
        EXPECT_EQ(w.ShowsOf(AdFormat::Rewarded), c.shown ? 1 : 0);
        EXPECT_EQ(w.CountOf("show_rewarded"), c.shown ? 1 : 0);
        // The marker is 1 as soon as the show is asked for, before the video has closed; regaining
        // the focus is what later turns it into 2.
        EXPECT_EQ(store.GetInt("noAdsFocus", 0), c.shown ? 1 : 0);
        if (c.shown) {
            EXPECT_TRUE(w.waitting->activeSelf());
            EXPECT_FALSE(w.noAds->activeSelf());
            EXPECT_EQ(callbacks, 0);
        }

        // The show closes 1.0 s after it starts; two more frames leave room for the answer to
        // reach the callback.
        w.Run(kCloseAfter + 2 * kFrame);
        if (c.callback) {
            EXPECT_EQ(callbacks, 1);
            EXPECT_FALSE(overlayAtCallback);
        }
        // Running a whole timeout more takes a dropped show past its bound, and would also expose
        // a second callback or a late notice after a show that was answered.
        w.Run(AdsManager::kShowAnswerTimeout);
        EXPECT_EQ(callbacks, c.callback ? 1 : 0);
        EXPECT_FALSE(w.waitting->activeSelf());
        EXPECT_EQ(w.noAds->activeSelf(), c.notice);
        EXPECT_EQ(w.CountOf("show_rewarded"), c.shown ? 1 : 0);
        EXPECT_EQ(static_cast<int>(w.Loads().size()), c.loads);
    }
}

// With no answer from the show, the timeout is what ends the request: the overlay goes off, the
// notice comes on and the callback does not run.
TEST_F(AdsTest, ADroppedRewardedShowKeepsTheOverlayUntilTheBoundThenShowsTheNotice) {
    auto& w = Build();
    w.services.ads.SetAvailable(AdFormat::Rewarded, true);
    w.services.ads.SetShowScript(AdFormat::Rewarded, {ShowResult::Dropped, 0.0});
    w.Start();
    bool called = false;
    w.ads->ShowRewardedVideo([&] { called = true; });
    w.Run(0.5);
    ASSERT_EQ(w.ShowsOf(AdFormat::Rewarded), 1);
    // The bound counts from the show, not the request. This stops 4 frames before it, and the 8
    // frames run next end about 4 frames after it, so the switch is pinned down without relying on
    // one exact frame.
    w.Run(AdsManager::kShowAnswerTimeout - 4 * kFrame);
    EXPECT_TRUE(w.waitting->activeSelf());
    EXPECT_FALSE(w.noAds->activeSelf());
    w.Run(8 * kFrame);
    EXPECT_FALSE(w.waitting->activeSelf());
    EXPECT_TRUE(w.noAds->activeSelf());
    EXPECT_FALSE(called);
}

struct ShowLengthCase {
    // With the focus kept, the 5 s row is rewarded and the 15 s row is not, so the two lie on
    // either side of the timeout; changing kShowAnswerTimeout past either length changes the
    // expected results.
    double seconds;   // from the show to its close
    bool takesFocus;  // as a full-screen ad does; false: a platform that keeps the focus
    bool rewarded;    // else the no-video notice
};

// Real videos run 15 to 30 s. While one plays it holds the focus, so the bound on
// an unanswered show never runs out under it; where the focus stays, a show past
// the bound has ended with the notice, and its late close grants nothing.
TEST_F(AdsTest, ARewardedRequestEndsInExactlyOneWayWhateverTheVideosLength) {
    const ShowLengthCase cases[] = {
        {5.0, true, true},  {15.0, true, true},   {30.0, true, true},
        {5.0, false, true}, {15.0, false, false}, {30.0, false, false},
    };
    for (const ShowLengthCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " s, " + (c.takesFocus ? "focus taken" : "focus kept"));
        auto& w = Build();
        // With an empty focus target the show has no scene to take the focus from; the hasFocus
        // check after the wait confirms it.
        if (!c.takesFocus) w.services.ads.SetFocusTarget({});
        w.services.ads.SetAvailable(AdFormat::Rewarded, true);
        w.services.ads.SetShowScript(AdFormat::Rewarded, {ShowResult::Completed, c.seconds});
        w.Start();
        int callbacks = 0;
        bool noticeAtCallback = false;
        w.ads->ShowRewardedVideo([&] {
            ++callbacks;
            noticeAtCallback = w.noAds->activeSelf();
        });
        w.Run(0.5 + 2 * kFrame);
        EXPECT_EQ(w.scene.hasFocus(), !c.takesFocus);
        // Runs past the close. In the 15 s and 30 s rows with the focus kept, the close arrives
        // here after the bound has already ended the request, and the callback count must stay 0.
        w.Run(c.seconds + 1.0);
        EXPECT_TRUE(w.scene.hasFocus());
        w.Run(AdsManager::kShowAnswerTimeout);
        EXPECT_EQ(callbacks, c.rewarded ? 1 : 0);
        EXPECT_EQ(w.noAds->activeSelf(), !c.rewarded);
        // Reward and notice exclude each other, so the notice must not be up while the callback
        // runs.
        EXPECT_FALSE(noticeAtCallback);
        EXPECT_FALSE(w.waitting->activeSelf());
    }
}

// A video held one at a time: the request that finds none asks for a load, and the
// video that load brings is shown to the next request.
TEST_F(AdsTest, ARequestedLoadBringsTheVideoForTheNextRequest) {
    auto& w = Build();
    w.services.ads.HoldOneAd(AdFormat::Rewarded, 2.0);
    w.services.ads.SetShowScript(AdFormat::Rewarded, {ShowResult::Completed, 1.0});
    w.Start();
    int callbacks = 0;
    w.ads->ShowRewardedVideo([&] { ++callbacks; });
    // Covers the 0.5 s wait and the 1.0 s video with time to spare.
    w.Run(3.0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(w.Loads().empty()) << "one was held";

    w.ads->ShowRewardedVideo([&] { ++callbacks; });
    w.Run(1.0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_TRUE(w.noAds->activeSelf());
    ASSERT_EQ(w.Loads().size(), 1u);
    // Puts the second request's notice away, so the last notice check speaks for the third
    // request.
    w.noAds->SetActive(false);

    // Together with the 1.0 s above, the load gets 3.0 s before the third request, more than the
    // 2.0 given to HoldOneAd.
    w.Run(2.0);
    w.ads->ShowRewardedVideo([&] { ++callbacks; });
    w.Run(2.0);
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(w.noAds->activeSelf());
    EXPECT_EQ(w.ShowsOf(AdFormat::Rewarded), 2);
}

// Availability is looked at again when the wait ends: the video is there at the request, gone at
// 0.25 s, and so at 0.5 s the notice comes instead of a show.
TEST_F(AdsTest, AVideoThatExpiresDuringTheWaitIsNotShown) {
    auto& w = Build();
    w.services.ads.SetAvailable(AdFormat::Rewarded, true);
    w.Start();
    w.services.ads.SetAvailableAfter(AdFormat::Rewarded, 0.25, false);
    bool called = false;
    w.ads->ShowRewardedVideo([&] { called = true; });
    w.Run(0.5 + 2 * kFrame);
    EXPECT_EQ(w.ShowsOf(AdFormat::Rewarded), 0);
    EXPECT_FALSE(w.waitting->activeSelf());
    EXPECT_TRUE(w.noAds->activeSelf());
    EXPECT_FALSE(called);
}

// Two ways a load cannot be asked for, an SDK that never starts and a destroyed loader; in both
// the request must still run through to the notice.
TEST_F(AdsTest, WithoutAStartedSdkOrALoaderNoLoadIsAskedAndTheNoticeStillShows) {
    for (bool started : {false, true}) {
        SCOPED_TRACE(started ? "no loader" : "SDK not started");
        auto& w =
            Build({.start = started ? services::StartScript::AtOnce() : services::StartScript::Never()});
        if (started) engine::DestroyImmediate(w.loader->gameObject());
        w.Start();
        w.ads->ShowRewardedVideo([] { ADD_FAILURE() << "no video, no callback"; });
        w.Run(0.5 + kFrame);
        EXPECT_TRUE(w.Loads().empty());
        EXPECT_TRUE(w.noAds->activeSelf());
    }
}

TEST_F(AdsTest, NoNoticeObjectMeansNothingShowsAndTheOverlayStillGoesOff) {
    auto& w = Build();
    // The notice object is optional: with a null pointer the request must still get as far as
    // switching the overlay off.
    w.ads->noAds = nullptr;
    w.Start();
    w.ads->ShowRewardedVideo({});
    w.Run(0.5 + kFrame);
    EXPECT_FALSE(w.waitting->activeSelf());
}

struct SettingsCase {
    const char* name;
    Rewarded_Video_Setting setting;
    // Compared with the second number of the setting: against a limit of 3, a count of 3 still
    // passes and 4 is refused.
    int clicksToday;
    bool shown;
};

// Refused requests end like one without a video, at once: no overlay, no load, the notice.
TEST_F(AdsTest, TheRemoteSettingsReadAtTheRequestCanRefuseTheVideo) {
    const SettingsCase cases[] = {
        {"allowed", {1, 3, 0, 0}, 2, true},
        {"clicks at the limit", {1, 3, 0, 0}, 3, true},
        {"clicks above the limit", {1, 3, 0, 0}, 4, false},
        {"rewarded switched off", {0, 3, 0, 0}, 0, false},
        {"settings never received", {}, 0, false},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.name);
        store.SetInt(ads_test::kTodayClicks, c.clicksToday);
        auto& w = Build({.rewarded = c.setting});
        w.services.ads.SetAvailable(AdFormat::Rewarded, true);
        w.Start();
        bool called = false;
        w.ads->ShowRewardedVideo([&] { called = true; });
        // Checked before any frame has run, because a refusal is answered inside the call and
        // never enters the 0.5 s wait.
        EXPECT_EQ(w.waitting->activeSelf(), c.shown);
        EXPECT_EQ(w.noAds->activeSelf(), !c.shown);
        w.Run(0.5 + 2 * kFrame);
        EXPECT_EQ(w.ShowsOf(AdFormat::Rewarded), c.shown ? 1 : 0);
        EXPECT_EQ(called, c.shown);
        EXPECT_TRUE(w.Loads().empty());
    }
}

// A count capped yesterday is no cap today, though the app was never relaunched.
TEST_F(AdsTest, TheClickCapIsLiftedAtMidnight) {
    store.SetInt(ads_test::kTodayClicks, 4);
    auto& w = Build({.rewarded = {1, 3, 0, 0}});
    w.services.ads.SetAvailable(AdFormat::Rewarded, true);
    w.Start();
    // 4 clicks against a limit of 3.
    EXPECT_FALSE(w.ads->IsCanShowReward());
    w.ads->ShowRewardedVideo({});
    w.Run(0.5 + 2 * kFrame);
    EXPECT_EQ(w.ShowsOf(AdFormat::Rewarded), 0);

    // Only the wall clock moves; the manager is not rebuilt, so the new day has to be noticed by
    // the running one.
    engine::WallClock::Advance(engine::Duration::FromDays(1));
    EXPECT_TRUE(w.ads->IsCanShowReward());
    EXPECT_EQ(w.ads->countRewardClick, 0);
    w.ads->ShowRewardedVideo({});
    w.Run(0.5 + 2 * kFrame);
    EXPECT_EQ(w.ShowsOf(AdFormat::Rewarded), 1);
}

TEST_F(AdsTest, SettingsFetchedLaterApplyToTheNextRequest) {
    auto& w = Build({.rewarded = {0, 0, 0, 0}});
    w.services.ads.SetAvailable(AdFormat::Rewarded, true);
    w.Start();
    // Changes the switch from 0 to 1 and then calls SetAdsConfig, so the manager works with the
    // new values without a new Build or Start.
    w.telemetry->ads_Settings_Config.rewarded_video_setting = {1, 5, 0, 0};
    w.ads->SetAdsConfig();
    w.ads->ShowRewardedVideo({});
    w.Run(0.5 + kFrame);
    EXPECT_EQ(w.ShowsOf(AdFormat::Rewarded), 1);
}

// The wait belongs to the manager's own object: destroying an unrelated panel does not disturb it,
// while switching the manager's object off ends the request with neither show nor callback.
TEST_F(AdsTest, TheRequestRunsOnTheManagerAndEndsWithoutCallbackWhenItsObjectGoesOff) {
    auto& w = Build();
    w.services.ads.SetAvailable(AdFormat::Rewarded, true);
    w.Start();
    auto& panel = w.scene.CreateObject("Panel");
    bool called = false;
    w.ads->ShowRewardedVideo([&] { called = true; });
    engine::DestroyImmediate(panel);
    w.Run(0.5 + 2 * kFrame);
    EXPECT_EQ(w.ShowsOf(AdFormat::Rewarded), 1);
    w.Frames(2);
    EXPECT_TRUE(called);

    called = false;
    w.ads->ShowRewardedVideo([&] { called = true; });
    // Switched off before the 0.5 s are over, so the show count stays at the 1 from the first
    // request.
    w.ads->gameObject().SetActive(false);
    w.Run(1.0);
    EXPECT_EQ(w.ShowsOf(AdFormat::Rewarded), 1);
    EXPECT_FALSE(called);
}

TEST_F(AdsTest, ShowRewardedEventIsSentWhenTheShowIsAskedWithTheDayCount) {
    auto& w = Build();
    w.services.ads.SetAvailable(AdFormat::Rewarded, true);
    // A 3.0 s show is still open when the events are read, so the event cannot come from its
    // close.
    w.services.ads.SetShowScript(AdFormat::Rewarded, {ShowResult::Skipped, 3.0});
    w.Start();
    // Called directly, without the wait that ShowRewardedVideo puts before a show, so the event
    // must be there before any frame runs.
    w.ads->ShowAdsReward({});
    ASSERT_EQ(w.CountOf("show_rewarded"), 1);
    auto attribution = ads_test::CallsOf<services::AttributionEventSent>(w.services.attribution.Calls());
    ASSERT_FALSE(attribution.empty());
    // Other events may have been sent earlier, so only the last one is compared; the day count
    // travels as text.
    EXPECT_EQ(attribution.back(), (services::AttributionEventSent{"show_rewarded", {{"dayCount", "0"}}}));
}

struct CanShowCase {
    const char* name;
    bool available;
    Rewarded_Video_Setting setting;
    int clicks;
    bool answer;
    // Load requests seen once the question has been answered: one when no video is there, none
    // when a refusal has another reason.
    int loads;
};

TEST_F(AdsTest, IsCanShowRewardWantsAVideoTheSwitchAndClicksWithinTheLimit) {
    const CanShowCase cases[] = {
        {"all there", true, {1, 2, 0, 0}, 2, true, 0},
        {"too many clicks", true, {1, 2, 0, 0}, 3, false, 0},
        {"switched off", true, {0, 2, 0, 0}, 0, false, 0},
        {"no video", false, {1, 2, 0, 0}, 0, false, 1},
    };
    for (const CanShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        store.SetInt(ads_test::kTodayClicks, c.clicks);
        auto& w = Build({.rewarded = c.setting});
        w.services.ads.SetAvailable(AdFormat::Rewarded, c.available);
        w.Start();
        EXPECT_EQ(w.ads->IsCanShowReward(), c.answer);
        EXPECT_EQ(static_cast<int>(w.Loads().size()), c.loads);
    }
}

// Losing the focus changes neither marker nor time scale. Regaining it turns a stored 1 into 2,
// leaves 0 and 2 alone, and sets the time scale to 1 whatever the marker was.
TEST_F(AdsTest, FocusRegainedTurnsTheMarkerOneIntoTwoAndResetsTheTimeScale) {
    struct Case {
        std::optional<int> before;
        int after;
    };
    for (Case c : {Case{std::nullopt, 0}, Case{0, 0}, Case{1, 2}, Case{2, 2}}) {
        SCOPED_TRACE(c.before ? std::to_string(*c.before) : "absent");
        store.DeleteAll();
        if (c.before) store.SetInt("noAdsFocus", *c.before);
        auto& w = Build();
        w.Start();
        engine::Time::SetTimeScale(0.0f);
        w.scene.SetFocus(false);
        EXPECT_EQ(store.GetInt("noAdsFocus", 0), c.before.value_or(0));
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        w.scene.SetFocus(true);
        EXPECT_EQ(store.GetInt("noAdsFocus", 0), c.after);
        // Reading with a default of 0 cannot tell an absent key from a stored 0, so this checks
        // separately that no key was created.
        EXPECT_EQ(store.HasKey("noAdsFocus"), c.before.has_value());
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

}  // namespace
