#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/ad_mediation_calls.hpp"
#include "services/ads/ad_mediation_service.hpp"
#include "services/support/call_log.hpp"
#include "services/support/main_loop_poster.hpp"

namespace services {

// When the SDK reports that it has started. The start numbered `completingStart` (counted from
// 1 over the stand-in's life; 0 for never) begins initialisation, which ends `delaySeconds` of
// real time later; then every start made so far is answered, in call order. A start made once
// the SDK is initialised is answered at the next drain.
struct StartScript {
    int completingStart = 1;
    double delaySeconds = 0.0;

    static StartScript AtOnce() { return {1, 0.0}; }
    static StartScript After(double realSeconds) { return {1, realSeconds}; }
    static StartScript OnStart(int n) { return {n, 0.0}; }
    static StartScript Never() { return {0, 0.0}; }
};

enum class ShowResult { Completed, Skipped, FailedToPresent, Dropped };

// How the next shows of one format end. An app-open ad reports Completed and Skipped alike as
// closed. Failing to present is reported as a close that did not complete; a dropped show never
// reports. A show asked for while no ad is available is dropped whatever the script says.
//
// A show that presents (Completed, Skipped) is full screen and takes the app's focus, as a real
// one does: the focus target hears focus lost in the drain after the show starts and focus back
// just before the close is reported. A show that fails to present or is dropped leaves it.
// What one show earns, as the SDK reports it.
struct PaidReport {
    AdValue value;
    std::optional<AdSourceInfo> source;
};

struct ShowScript {
    ShowResult result = ShowResult::Completed;
    double closeAfterSeconds = 0.0;  // real time from the show to its report
};

class AdMediationStandIn final : public AdMediationService {
public:
    explicit AdMediationStandIn(engine::MainThreadQueue& queue);

    // AdMediationService
    void SetNetworkAMetaData(const std::string& key, bool value) override;
    void SetNetworkBUserConsent(bool value) override;
    void SetNetworkBDoNotSell(bool value) override;
    void SetNetworkCConsent(bool value) override;
    void SetNetworkCMetaData(const std::string& key, const std::string& value) override;
    void SetNetworkDGdprStatus(bool value, const std::string& consentMessageVersion) override;
    void SetNetworkDCcpaStatus(bool value) override;
    void SetNetworkEGdprConsent(int value) override;
    void SetNetworkEPersonalisedAdsConsent(int value) override;
    void SetNetworkFConsentStatus(bool value) override;
    void SetNetworkFDoNotTrackStatus(bool value) override;
    void Initialize(StartCompletion onInitialized) override;
    bool IsInitialized() const override;
    bool IsAppOpenAdAvailable() const override;
    void ShowAppOpenAd(AppOpenClosed onClosed) override;
    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo(RewardedClosed onClosed) override;
    bool IsInterstitialLoaded() const override;
    void LoadRewardedVideo(const std::string& adUnitId) override;
    void LoadInterstitial(const std::string& adUnitId) override;
    ListenerId AddClickListener(AdFormat format, ClickHandler handler) override;
    ListenerId AddPaidListener(AdFormat format, PaidHandler handler) override;
    void RemoveListener(ListenerId id) override;

    using FocusTarget = std::function<void(bool hasFocus)>;

    // Scripting (main thread, except the Fire calls).
    void SetStartScript(StartScript script) { startScript_ = script; }
    // Where a full-screen show takes the app's focus from and gives it back to (the scene's
    // focus); none: shows leave the focus alone, as on a platform that keeps it.
    void SetFocusTarget(FocusTarget target) { focusTarget_ = std::move(target); }
    // Whether the SDK holds an ad of `format`; it answers so only once it has started.
    // Available: an ad is always held, however many are shown. Not available: none is held and
    // loads bring none.
    void SetAvailable(AdFormat format, bool available);
    void SetAvailableAfter(AdFormat format, double realSeconds, bool available);
    // The SDK holds one ad of `format` (or none when `heldNow` is false), which a show uses up;
    // a load request while none is held or on its way brings one `loadSeconds` of real time later.
    void HoldOneAd(AdFormat format, double loadSeconds, bool heldNow = true);
    void SetShowScript(AdFormat format, ShowScript script);
    // What each show of `format` that presents earns (none: nothing). Its paid notification is
    // raised from a thread of the SDK's own as the show starts, as a real SDK reports an
    // impression, and reaches the listeners at the next drain.
    void SetShowRevenue(AdFormat format, std::optional<PaidReport> revenue);
    // Loads of `format` throw AdLoadError with this text; nullopt lets them through again.
    void SetLoadFailure(AdFormat format, std::optional<std::string> errorText);

    // The SDK's notifications. Safe from any thread; they reach the listeners at the next drain.
    void FireClick(AdFormat format) const;
    void FirePaid(AdFormat format, AdValue value, std::optional<AdSourceInfo> source) const;
    // The same, raised from a thread of the SDK's own that ends before the call returns.
    void FireClickOnSdkThread(AdFormat format) const;
    void FirePaidOnSdkThread(AdFormat format, AdValue value, std::optional<AdSourceInfo> source) const;

    const std::vector<AdMediationCall>& Calls() const { return log_.All(); }
    std::vector<AdMediationCall> Commands() const { return log_.Commands(); }
    void ClearCalls() { log_.Clear(); }

private:
    struct Listener {
        ListenerId id;
        AdNotification notification;
        AdFormat format;
        ClickHandler onClick;
        PaidHandler onPaid;
    };

    // How the SDK comes by the ads of one format.
    struct Supply {
        bool endless = false;               // SetAvailable(true)
        bool held = false;                  // the one ad of HoldOneAd
        std::optional<double> loadSeconds;  // how long a load takes; none: loads bring nothing
        bool loading = false;
    };

    static std::size_t Index(AdFormat format) { return static_cast<std::size_t>(format); }
    void RecordConsent(ConsentSet call) { log_.Record(std::move(call)); }
    bool Available(AdFormat format) const {
        const Supply& supply = supplies_[Index(format)];
        return initialized_ && (supply.endless || supply.held);
    }
    void TellFocus(bool hasFocus) const;
    bool QueryAvailability(AdFormat format) const;
    void FinishInitialization();
    void AnswerWaitingStarts();
    // Posts a show's report as its script says; `report` gets the completed flag.
    void ScheduleShowReport(AdFormat format, std::function<void(bool)> report);
    void Load(AdFormat format, const std::string& adUnitId);
    std::vector<ListenerId> ListenersFor(AdNotification notification, AdFormat format) const;
    const Listener* Find(ListenerId id) const;
    void DeliverClick(AdFormat format) const;
    void DeliverPaid(AdFormat format, const AdValue& value, const std::optional<AdSourceInfo>& source) const;

    MainLoopPoster poster_;
    mutable CallLog<AdMediationCall> log_;
    StartScript startScript_;
    int starts_ = 0;
    bool initialized_ = false;
    std::vector<StartCompletion> waitingStarts_;
    std::array<Supply, 3> supplies_{};
    FocusTarget focusTarget_;
    std::array<ShowScript, 3> showScripts_{};
    std::array<std::optional<PaidReport>, 3> showRevenues_{};
    std::array<std::optional<std::string>, 3> loadFailures_{};
    std::vector<Listener> listeners_;
    ListenerId nextListenerId_ = 1;
};

}  // namespace services
