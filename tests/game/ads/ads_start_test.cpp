/*
 * Checks what the advertising manager does from its first frame: it passes consent to the ad
 * networks, asks the SDK to start, retries until completion arrives, and takes over stored
 * progress and remote settings. Most tests step frames themselves instead of calling Start, which
 * would clear the calls and log lines they inspect. Values in the store and scripts for the SDK
 * are set before the first frame, because that is when the manager reads them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/serial/number_text.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace {

using ads_test::AdsTest;
using ads_test::CallsOf;
using services::AdNetwork;
using services::ConsentFlag;
using services::ConsentSet;

// Builds the consent calls expected for the given settings, in sending order. Values differ in
// type between networks (flag, number or text), and some calls also carry a metadata key or a
// message version.
std::vector<ConsentSet> ConsentOrder(const ConsentSettings& c) {
    return {
        {AdNetwork::NetworkA, ConsentFlag::MetaData, c.networkAGdprConsent, "gdpr.consent"},
        {AdNetwork::NetworkA, ConsentFlag::MetaData, c.networkAPrivacyConsent, "privacy.consent"},
        {AdNetwork::NetworkB, ConsentFlag::UserConsent, c.networkBUserConsent},
        {AdNetwork::NetworkB, ConsentFlag::DoNotSell, c.networkBDoNotSell},
        {AdNetwork::NetworkC, ConsentFlag::Consent, c.networkCConsent},
        {AdNetwork::NetworkC, ConsentFlag::MetaData, c.networkCDoNotSell, "do_not_sell"},
        {AdNetwork::NetworkD,
         ConsentFlag::GdprStatus,
         c.networkDGdprStatus,
         {},
         c.networkDConsentMessageVersion},
        {AdNetwork::NetworkD, ConsentFlag::CcpaStatus, c.networkDCcpaStatus},
        {AdNetwork::NetworkE, ConsentFlag::GdprConsent, c.networkEGdprConsent},
        {AdNetwork::NetworkE, ConsentFlag::PersonalisedAdsConsent, c.networkEPersonalisedAdsConsent},
        {AdNetwork::NetworkF, ConsentFlag::ConsentStatus, c.networkFConsentStatus},
        {AdNetwork::NetworkF, ConsentFlag::DoNotTrackStatus, c.networkFDoNotTrackStatus},
    };
}

TEST_F(AdsTest, ConsentIsSetOnTheSixNetworksInOrderBeforeTheSdkStarts) {
    auto& w = Build();
    w.Frames(1);
    const auto& calls = w.services.ads.Calls();
    auto start = std::find_if(calls.begin(), calls.end(), [](const auto& c) {
        return std::holds_alternative<services::StartRequested>(c);
    });
    ASSERT_NE(start, calls.end());
    // Keeps only the calls made before the first start request, so consent sent after it would be
    // missing from the comparison.
    std::vector<services::AdMediationCall> before(calls.begin(), start);
    EXPECT_EQ(CallsOf<ConsentSet>(before), ConsentOrder(ConsentSettings{}));

    // Spelled out as literals because the check above takes its values from the ConsentSettings
    // defaults and would still pass if a default changed. Note the text "true" for NetworkC and
    // the number 1 for NetworkE.
    const std::vector<ConsentSet> fixed = {
        {AdNetwork::NetworkA, ConsentFlag::MetaData, true, "gdpr.consent"},
        {AdNetwork::NetworkA, ConsentFlag::MetaData, true, "privacy.consent"},
        {AdNetwork::NetworkB, ConsentFlag::UserConsent, true},
        {AdNetwork::NetworkB, ConsentFlag::DoNotSell, true},
        {AdNetwork::NetworkC, ConsentFlag::Consent, true},
        {AdNetwork::NetworkC, ConsentFlag::MetaData, std::string("true"), "do_not_sell"},
        {AdNetwork::NetworkD, ConsentFlag::GdprStatus, true, {}, "v1.0.0"},
        {AdNetwork::NetworkD, ConsentFlag::CcpaStatus, true},
        {AdNetwork::NetworkE, ConsentFlag::GdprConsent, 1},
        {AdNetwork::NetworkE, ConsentFlag::PersonalisedAdsConsent, 1},
        {AdNetwork::NetworkF, ConsentFlag::ConsentStatus, true},
        {AdNetwork::NetworkF, ConsentFlag::DoNotTrackStatus, true},
    };
    EXPECT_EQ(CallsOf<ConsentSet>(before), fixed);
}

TEST_F(AdsTest, ConsentFromAnotherSourceReplacesTheFixedFlags) {
    auto& w = Build();
    ConsentSettings answered;
    answered.networkAGdprConsent = false;
    answered.networkCDoNotSell = "false";
    answered.networkEPersonalisedAdsConsent = 0;
    answered.networkFDoNotTrackStatus = false;
    // Must be replaced before the first frame, since consent is sent during it. The changed fields
    // cover a flag, a text and a number, so each kind of value is seen to come from the settings.
    w.ads->consentSettings = answered;
    w.Frames(1);
    EXPECT_EQ(CallsOf<ConsentSet>(w.services.ads.Calls()), ConsentOrder(answered));
}

// Counts entries whose whole text equals the given one; a longer line that merely contains it does
// not count.
int CountLines(const engine::LogCapture& log, const std::string& text) {
    int n = 0;
    for (const auto& e : log.Entries()) n += e.text == text;
    return n;
}

TEST_F(AdsTest, TheSdkStartIsRetriedEveryTwoSecondsFromFiveUntilItsCompletionArrives) {
    // The third start completes: the retries at 5 s and 7 s, then nothing more.
    auto& w = Build({.start = services::StartScript::OnStart(3)});
    w.Frames(1);
    EXPECT_EQ(CallsOf<services::StartRequested>(w.services.ads.Calls()).size(), 1u);
    // Stops just short of the first retry: 1 + 318 frames of 1/64 s make about 4.98 s. The next
    // two frames pass the 5 s mark.
    w.Run(5.0 - 2 * ads_test::kFrame);
    EXPECT_EQ(CountLines(w.log, "CheckAdsInit: False"), 0);
    w.Run(2 * ads_test::kFrame);
    EXPECT_EQ(CountLines(w.log, "CheckAdsInit: False"), 1);
    EXPECT_EQ(CallsOf<services::StartRequested>(w.services.ads.Calls()).size(), 2u);
    w.Run(2.0);
    EXPECT_EQ(CountLines(w.log, "CheckAdsInit: False"), 2);
    EXPECT_EQ(CallsOf<services::StartRequested>(w.services.ads.Calls()).size(), 3u);
    w.Run(10.0);
    EXPECT_EQ(CountLines(w.log, "CheckAdsInit: False"), 2);
    // Completion cancels the pending check instead of letting it run once more and find the SDK
    // started, so the "True" line never appears.
    EXPECT_EQ(CountLines(w.log, "CheckAdsInit: True"), 0);
    EXPECT_EQ(CallsOf<services::StartRequested>(w.services.ads.Calls()).size(), 3u);
    EXPECT_FALSE(w.ads->IsInvoking());
}

TEST_F(AdsTest, AnSdkThatNeverStartsIsAskedAgainAtEveryRetry) {
    auto& w = Build({.start = services::StartScript::Never()});
    w.Run(5.0 + 3 * 2.0 + ads_test::kFrame);  // retries at 5, 7, 9 and 11 s
    EXPECT_EQ(CountLines(w.log, "CheckAdsInit: False"), 4);
    // The first request plus one for each of the four retries.
    EXPECT_EQ(CallsOf<services::StartRequested>(w.services.ads.Calls()).size(), 5u);
    EXPECT_TRUE(w.ads->IsInvoking("CheckAdsInit"));
}

TEST_F(AdsTest, AStartThatCompletesLateOnlyEndsTheRetries) {
    // Initialisation ends 6 s after the first start, past the retry at 5 s, which
    // found the SDK not yet started and asked again.
    auto& w = Build({.start = services::StartScript::After(6.0)});
    w.Run(8.0);
    // By 8 s the retry due at 7 s would have logged a second line; the completion at 6 s cancelled
    // it.
    EXPECT_EQ(CountLines(w.log, "CheckAdsInit: False"), 1);
    EXPECT_EQ(CallsOf<services::StartRequested>(w.services.ads.Calls()).size(), 2u);
    EXPECT_FALSE(w.ads->IsInvoking());
}

TEST_F(AdsTest, StartTakesTodaysClicksTheRevenueSumAndTheTelemetrySettings) {
    store.SetInt(ads_test::kTodayClicks, 3);
    // Yesterday's count is larger than today's, so reading the wrong key or adding the two would
    // show as 9 or 12.
    store.SetInt("rewardClick_day63", 9);
    store.SetString("current_ltv", "1.25");
    auto& w = Build({.rewarded = {1, 7, 0, 0}});
    w.Frames(1);
    EXPECT_EQ(w.ads->countRewardClick, 3);
    EXPECT_DOUBLE_EQ(w.ads->current_ltv, 1.25);
    // The 7 differs from the fixture's default of 10, which shows that the settings given to this
    // world were taken.
    EXPECT_EQ(w.ads->ads_Config.rewarded_video_setting, (Rewarded_Video_Setting{1, 7, 0, 0}));
}

// The sum is written locale-independent; one written under a comma-decimal
// locale still reads. What reads as no number at all starts the sum from 0.
TEST_F(AdsTest, TheStoredRevenueSumIsReadWithAPointOrOneDecimalComma) {
    struct Case {
        const char* text;
        double sum;
        bool warned;
    };
    // A single comma counts as the decimal point, so "1,25" is 1.25. Two commas, or a comma
    // together with a point, are ambiguous and rejected. NaN and INF are refused as well, since a
    // sum that held either could never return to an ordinary number.
    for (const Case& c :
         {Case{"0.0125", 0.0125, false}, Case{"0,0125", 0.0125, false}, Case{"1,25", 1.25, false},
          Case{"abc", 0.0, true}, Case{"", 0.0, true}, Case{"NaN", 0.0, true}, Case{"INF", 0.0, true},
          Case{"1.5x", 0.0, true}, Case{"1,2,5", 0.0, true}, Case{"1,2.5", 0.0, true}}) {
        SCOPED_TRACE(c.text);
        store.SetString("current_ltv", c.text);
        auto& w = Build();
        w.Frames(1);
        EXPECT_DOUBLE_EQ(w.ads->current_ltv, c.sum);
        EXPECT_EQ(w.log.Contains(engine::LogLevel::Warning, "current_ltv"), c.warned);
        // Adding rewrites the stored text with a point: "0,0125" becomes 0.5125 with no comma
        // left. After rejected text the sum is simply 0.5.
        w.ads->AddCurrent_ltv(0.5);
        EXPECT_DOUBLE_EQ(*engine::ParseDouble(store.GetString("current_ltv")), c.sum + 0.5);
        EXPECT_EQ(store.GetString("current_ltv").find(','), std::string::npos);
    }
}

TEST_F(AdsTest, TheAdLoadingObjectIsFoundAgainWhileItIsMissing) {
    auto& w = Build();
    // Removed before the manager's first frame, so it has never found a loader and must keep
    // looking.
    engine::DestroyImmediate(w.loader->gameObject());
    w.Frames(2);
    EXPECT_FALSE(w.ads->adLoader);
    auto& late = w.scene.CreateObject("LateLoader").AddComponent<AdLoader>();
    // One frame is enough for the new object to be picked up, so the search is repeated from frame
    // to frame while nothing is found.
    w.Frames(1);
    EXPECT_EQ(w.ads->adLoader.get(), &late);
}

TEST_F(AdsTest, DestroyingTheManagerRemovesItsSdkListeners) {
    auto& w = Build();
    w.Frames(1);
    auto added = CallsOf<services::ListenerAdded>(w.services.ads.Calls());
    // Asserted, as is the removed count below, because the loop indexes both lists together.
    ASSERT_EQ(added.size(), 4u);
    engine::DestroyImmediate(w.ads->gameObject());
    auto removed = CallsOf<services::ListenerRemoved>(w.services.ads.Calls());
    ASSERT_EQ(removed.size(), 4u);
    // Listeners are matched by id and must go in the order they were added. No frame runs after
    // the destruction, so removal has to happen within it.
    for (std::size_t i = 0; i < added.size(); ++i) EXPECT_EQ(removed[i].id, added[i].id);
}

}  // namespace
