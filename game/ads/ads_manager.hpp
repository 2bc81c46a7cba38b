#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/connection.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "game/ads/ad_loader.hpp"
#include "game/ads/consent_settings.hpp"
#include "game/ads/main_loop_relay.hpp"
#include "game/core/singleton.hpp"
#include "game/telemetry/ads_settings_config.hpp"
#include "services/ads/ad_mediation_service.hpp"

// The one advertising manager over the ad mediation SDK: consent and start-up,
// the app-open ad at the end of loading, rewarded videos behind a wait overlay,
// the between-stage hook, the per-day rewarded click counter and ad revenue.
class AdsManager : public Singleton<AdsManager> {
public:
    // How long a show may stay unanswered by the SDK, in real seconds counted
    // while the app has focus. A full-screen ad takes the focus, so a video that
    // really plays does not use this time up; an SDK that drops the request
    // without a word would otherwise leave the overlay or the loading screen up
    // for good.
    static constexpr double kShowAnswerTimeout = 10.0;

    // The remote advertising settings, taken from the telemetry manager by
    // SetAdsConfig; all zeros (rewarded shows refused) until then.
    Ads_Settings_Config ads_Config;
    // Game seconds of the wait overlay before a rewarded show.
    float timeWait = 0.5f;
    // Authored: the no-video notice (may be absent) and the wait overlay.
    engine::Ref<engine::GameObject> noAds;
    engine::Ref<engine::GameObject> waitting;
    engine::Ref<AdLoader> adLoader;
    // Rewarded-video clicks of today, read at start from "rewardClick_day{0}"
    // and again from the new day's key once the date has moved on.
    int countRewardClick = 0;
    // Interstitials closed since the app started. The game shows none, so it
    // stays 0; the session-length events report it.
    int countInterAds = 0;
    // Set once this manager has ended the loading screen because an app-open ad
    // was ready; never cleared.
    bool showAppOpen = false;
    // Running sum of ad revenue in US dollars, read at start from "current_ltv".
    double current_ltv = 0.0;
    // The flags set on the networks when the manager starts; a consent source
    // replaces them before then.
    ConsentSettings consentSettings;

    AdsManager();

    // --- Start-up and the app-open ad -----------------------------------------
    // Takes the telemetry manager's settings record; without a telemetry
    // manager nothing changes.
    void SetAdsConfig();
    // The SDK start's retry, called by name from 5 s every 2 s until the start
    // completion arrives.
    void CheckAdsInit();
    // The SDK's start completion: ends the retry.
    void OnInitialized();
    // The app-open offer at the end of loading. `action` (may be empty) runs once:
    // at once when no ad is offered, else when the ad closes (or when the SDK
    // leaves the show unanswered for kShowAnswerTimeout). "show_app_open" is sent
    // whenever the ad is reported closed, also after the bound.
    void ShowAppOpen(std::function<void()> action);
    // True once the player has finished the first stage.
    bool CheckGameShowAds() const;
    // Nothing calls these three.
    double GetCurrent_ltv(bool isStart) const;
    void InitializeAds() const;
    bool IsAdServicesSupported() const;

    // --- Rewarded videos and the between-stage hook ----------------------------
    // Starts WaitShowVideo(callback) on this manager.
    void ShowRewardedVideo(std::function<void()> callback);
    // One rewarded request; start it on this manager (StartSequence). It ends
    // exactly one way: `callback` runs once, after the video was shown and
    // closed, watched or not; or, when no video comes, the remote settings refuse
    // it or the SDK leaves the show unanswered for kShowAnswerTimeout, the
    // no-video notice shows and the callback never runs.
    engine::Sequence WaitShowVideo(std::function<void()> callback);
    // Shows the rewarded video now; `callback` runs when it closes.
    void ShowAdsReward(std::function<void()> callback);
    // Whether a rewarded show would be taken now; asks for a load when no video is there.
    bool IsCanShowReward();
    // The between-stage hook: shows nothing, never waits, and always runs
    // `action` (when given) before returning; asks for an interstitial load when
    // none is loaded.
    void ShowInterstitial(const std::function<void()>& action);

    // --- Clicks and revenue (main loop; the SDK's notifications are relayed here) ---
    void OnRewardedVideoClicked();
    void OnAppOpenClicked();
    // For rewarded videos and app-open ads alike.
    void OnRewardedVideoPaid(const services::AdValue& adValue,
                             const std::optional<services::AdSourceInfo>& responseInfo);
    void AddCurrent_ltv(double val);

protected:
    void OnFirstUpdate() override;
    void OnUpdate() override;
    void OnDestroyed() override;
    void OnFocusChanged(bool hasFocus) override;

private:
    // Shared by a show's close report and the bound on its wait.
    struct PendingShow {
        bool answered = false;
        bool abandoned = false;
    };

    void StartSdk();
    void FindAdLoader();
    void EndLoadingEarlyWhenAppOpenReady();
    bool AppOpenAllowed() const;
    bool RewardedSettingsAllow(const Rewarded_Video_Setting& setting);
    // After midnight the count read earlier is yesterday's: today's is read
    // before a click is counted or the cap is tested.
    void FollowTheDay();
    void RequestRewardedLoad();
    void SetWaitting(bool on) const;
    void ShowNoVideoNotice() const;
    engine::Sequence WatchShowAnswer(std::shared_ptr<PendingShow> pending,
                                     std::function<void()> onUnanswered);
    void SubscribeSdkNotifications();
    void UnsubscribeSdkNotifications();
    void ReadStoredRevenue();

    // The day of the year whose clicks countRewardClick holds.
    int countDay_ = 0;
    std::optional<MainLoopRelay> notifications_;
    std::vector<engine::Connection> sdkListeners_;
};
