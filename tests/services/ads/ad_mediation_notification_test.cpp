#include <gtest/gtest.h>

#include <optional>
#include <thread>
#include <vector>

#include "services/ads/ad_mediation_stand_in.hpp"
#include "tests/services/support/test_loop.hpp"

namespace services {
namespace {

// The defaulted comparison covers the thread as well, so one comparison of vectors checks what
// arrived, how often and on which thread.
struct Paid {
    AdValue value;
    std::optional<AdSourceInfo> source;
    std::thread::id thread;
    bool operator==(const Paid&) const = default;
};

class AdNotifications : public ::testing::Test {
protected:
    testing::TestLoop loop;
    // Built on the queue inside loop, so loop has to be declared first; it is then also destroyed
    // last.
    AdMediationStandIn ads{loop.queue};
};

TEST_F(AdNotifications, PaidRaisedOnAnotherThreadReachesTheHandlerAtTheNextDrainOnTheMainThread) {
    std::vector<Paid> paid;
    ads.AddPaidListener(AdFormat::Rewarded,
                        [&](const AdValue& value, const std::optional<AdSourceInfo>& source) {
                            paid.push_back({value, source, std::this_thread::get_id()});
                        });
    AdValue value{2500, AdPrecision::Precise};
    AdSourceInfo source{"source-7", "Network Seven"};

    ads.FirePaidOnSdkThread(AdFormat::Rewarded, value, source);
    // The report has been raised on another thread, but the handler must not have run yet. Because
    // it runs only in the drain, the vector needs no lock.
    EXPECT_TRUE(paid.empty());
    loop.Advance(0.25);
    // The thread id taken inside the handler must be that of the test itself, which called
    // Advance.
    EXPECT_EQ(paid, (std::vector<Paid>{{value, source, std::this_thread::get_id()}}));
}

TEST_F(AdNotifications, ClicksRaisedFromManyThreadsAllArriveInOneDrain) {
    int rewardedClicks = 0;
    int appOpenClicks = 0;
    ads.AddClickListener(AdFormat::Rewarded, [&] { ++rewardedClicks; });
    ads.AddClickListener(AdFormat::AppOpen, [&] { ++appOpenClicks; });

    std::vector<std::thread> sdkThreads;
    // Four threads raise 25 clicks each at the same time, 100 in all, so a click lost to a race on
    // the queue would show in the count.
    for (int i = 0; i < 4; ++i)
        sdkThreads.emplace_back([&] {
            for (int n = 0; n < 25; ++n) ads.FireClick(AdFormat::Rewarded);
        });
    // Joining first makes sure that every click has been raised before the single drain; the zero
    // below then proves that none was delivered early.
    for (auto& t : sdkThreads) t.join();
    EXPECT_EQ(rewardedClicks, 0);

    loop.Advance(0.25);
    EXPECT_EQ(rewardedClicks, 100);
    // Listeners are kept apart by format: the rewarded clicks must not reach the app-open
    // listener.
    EXPECT_EQ(appOpenClicks, 0);
}

TEST_F(AdNotifications, PaidWithoutAdapterInformationPassesNoSource) {
    std::vector<std::optional<AdSourceInfo>> sources;
    ads.AddPaidListener(AdFormat::AppOpen,
                        [&](const AdValue&, const std::optional<AdSourceInfo>& s) { sources.push_back(s); });
    // Two different cases: no source at all, and a source that has a name but no id. The second
    // must arrive as a source with its id still empty, not be reduced to none.
    ads.FirePaid(AdFormat::AppOpen, {10, AdPrecision::Estimated}, std::nullopt);
    ads.FirePaid(AdFormat::AppOpen, {10, AdPrecision::Estimated}, AdSourceInfo{std::nullopt, "Named"});
    loop.Advance(0.25);
    EXPECT_EQ(sources,
              (std::vector<std::optional<AdSourceInfo>>{std::nullopt, AdSourceInfo{std::nullopt, "Named"}}));
}

TEST_F(AdNotifications, AListenerRemovedBeforeTheDrainIsNotCalled) {
    int clicks = 0;
    auto id = ads.AddClickListener(AdFormat::Rewarded, [&] { ++clicks; });
    ads.FireClickOnSdkThread(AdFormat::Rewarded);
    // The click is already waiting when the listener goes, so who gets called must be settled at
    // delivery and not when the click is raised.
    ads.RemoveListener(id);
    loop.Advance(0.25);
    EXPECT_EQ(clicks, 0);
}

TEST_F(AdNotifications, AListenerRemovedByAnEarlierOneDuringDeliveryIsNotCalled) {
    std::vector<int> calls;
    // Declared ahead of the first listener, which captures it by reference; it gets its real value
    // when the second listener is added, before any click is delivered.
    AdMediationService::ListenerId second = 0;
    ads.AddClickListener(AdFormat::Rewarded, [&] {
        calls.push_back(1);
        ads.RemoveListener(second);
        // Added in the middle of the delivery, this listener must not hear the click being
        // delivered.
        ads.AddClickListener(AdFormat::Rewarded, [&] { calls.push_back(3); });
    });
    second = ads.AddClickListener(AdFormat::Rewarded, [&] { calls.push_back(2); });
    ads.FireClick(AdFormat::Rewarded);
    loop.Advance(0.25);
    // Only the first ran: the second was removed before its turn and the third came too late.
    EXPECT_EQ(calls, (std::vector<int>{1}));
}

TEST(AdMediationRecord, KeepsEveryCallInOrderWithItsContent) {
    testing::TestLoop loop;
    AdMediationStandIn ads(loop.queue);
    ads.SetNetworkAMetaData("gdpr.consent", true);
    ads.SetNetworkAMetaData("privacy.consent", true);
    ads.SetNetworkBUserConsent(true);
    ads.SetNetworkBDoNotSell(true);
    ads.SetNetworkCConsent(true);
    ads.SetNetworkCMetaData("do_not_sell", "true");
    ads.SetNetworkDGdprStatus(true, "v1.0.0");
    ads.SetNetworkDCcpaStatus(true);
    ads.SetNetworkEGdprConsent(1);
    ads.SetNetworkEPersonalisedAdsConsent(1);
    ads.SetNetworkFConsentStatus(true);
    ads.SetNetworkFDoNotTrackStatus(false);
    ads.Initialize({});
    // The ids are kept because they are part of the recorded calls and cannot be written into the
    // expected list beforehand.
    int click = ads.AddClickListener(AdFormat::Rewarded, [] {});
    int paid =
        ads.AddPaidListener(AdFormat::AppOpen, [](const AdValue&, const std::optional<AdSourceInfo>&) {});
    // Asked before and after the drain: the start requested by Initialize is complete only once
    // the queue has been drained.
    bool before = ads.IsInitialized();
    loop.Advance(0.25);
    bool after = ads.IsInitialized();
    ads.IsRewardedVideoAvailable();
    // Nothing is available, yet the request to show is recorded all the same.
    ads.ShowRewardedVideo({});
    ads.RemoveListener(click);

    using N = AdNetwork;
    using F = ConsentFlag;
    // The fields are network, flag, value, key and version; the last two are left out where they
    // do not apply. Most values are bools, but NetworkC's metadata is text and NetworkE's consents
    // are numbers, and the comparison tells them apart.
    std::vector<AdMediationCall> consent = {
        ConsentSet{N::NetworkA, F::MetaData, true, "gdpr.consent"},
        ConsentSet{N::NetworkA, F::MetaData, true, "privacy.consent"},
        ConsentSet{N::NetworkB, F::UserConsent, true},
        ConsentSet{N::NetworkB, F::DoNotSell, true},
        ConsentSet{N::NetworkC, F::Consent, true},
        ConsentSet{N::NetworkC, F::MetaData, std::string("true"), "do_not_sell"},
        ConsentSet{N::NetworkD, F::GdprStatus, true, "", "v1.0.0"},
        ConsentSet{N::NetworkD, F::CcpaStatus, true},
        ConsentSet{N::NetworkE, F::GdprConsent, 1},
        ConsentSet{N::NetworkE, F::PersonalisedAdsConsent, 1},
        ConsentSet{N::NetworkF, F::ConsentStatus, true},
        ConsentSet{N::NetworkF, F::DoNotTrackStatus, false},
    };
    std::vector<AdMediationCall> expected = consent;
    // The 12 consents and these 8 entries make 20 calls. The queries are recorded together with
    // the answers they gave.
    expected.insert(expected.end(), {
                                        StartRequested{},
                                        ListenerAdded{AdNotification::Click, AdFormat::Rewarded, click},
                                        ListenerAdded{AdNotification::Paid, AdFormat::AppOpen, paid},
                                        InitializedQueried{before},
                                        InitializedQueried{after},
                                        AvailabilityQueried{AdFormat::Rewarded, false},
                                        ShowRequested{AdFormat::Rewarded},
                                        ListenerRemoved{click},
                                    });
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
    EXPECT_EQ(ads.Calls(), expected);

    // Commands() is the same record without the three queries: 12 consents and 5 other calls,
    // still in order.
    std::vector<AdMediationCall> commands = consent;
    commands.insert(commands.end(), {
                                        StartRequested{},
                                        ListenerAdded{AdNotification::Click, AdFormat::Rewarded, click},
                                        ListenerAdded{AdNotification::Paid, AdFormat::AppOpen, paid},
                                        ShowRequested{AdFormat::Rewarded},
                                        ListenerRemoved{click},
                                    });
    EXPECT_EQ(ads.Commands(), commands);
}

TEST(AdMediationRecord, ReadsAsText) {
    // The empty key is left out of the text, while the version is added because it is set.
    EXPECT_EQ(Describe(AdMediationCall(
                  ConsentSet{AdNetwork::NetworkD, ConsentFlag::GdprStatus, true, "", "v1.0.0"})),
              "SetConsent(NetworkD, GdprStatus = true, version \"v1.0.0\")");
    EXPECT_EQ(Describe(AdMediationCall(ConsentSet{AdNetwork::NetworkC, ConsentFlag::MetaData,
                                                  std::string("true"), "do_not_sell"})),
              "SetConsent(NetworkC, MetaData \"do_not_sell\" = \"true\")");
    EXPECT_EQ(Describe(AdMediationCall(LoadRequested{AdFormat::Interstitial, "unit"})),
              "Load(Interstitial, \"unit\")");
    // A query shows its answer after the arrow, so a printed record tells what the caller was
    // told.
    EXPECT_EQ(Describe(AdMediationCall(AvailabilityQueried{AdFormat::AppOpen, true})),
              "IsAvailable(AppOpen) -> true");
}

}  // namespace
}  // namespace services
