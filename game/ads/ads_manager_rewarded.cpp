#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/storage/prefs.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/show_event.hpp"
#include "services/services.hpp"

void AdsManager::ShowRewardedVideo(std::function<void()> callback) {
    StartSequence(WaitShowVideo(std::move(callback)));
}

// A request the remote settings refuse ends as one without a video: the notice,
// no overlay and no load, since nothing would be shown.
engine::Sequence AdsManager::WaitShowVideo(std::function<void()> callback) {
    const Rewarded_Video_Setting setting = ads_Config.rewarded_video_setting;
    if (!RewardedSettingsAllow(setting)) {
        engine::Log::Info("AdsManager: rewarded video refused by the remote settings");
        ShowNoVideoNotice();
        co_return;
    }
    auto& sdk = services::Services::Ads();
    if (!sdk.IsRewardedVideoAvailable()) RequestRewardedLoad();
    SetWaitting(true);
    co_await engine::Wait::Seconds(timeWait);

    // Tested again also when a video was there before the wait: one that expired
    // meanwhile would be dropped by the SDK without a report.
    if (!sdk.IsRewardedVideoAvailable()) {
        SetWaitting(false);
        ShowNoVideoNotice();
        co_return;
    }
    auto pending = std::make_shared<PendingShow>();
    engine::Ref<AdsManager> self(this);
    ShowAdsReward([self, pending, callback] {
        // A manager that has gone takes its request with it. A request the bound
        // has ended with the no-video notice stays ended: the player was told
        // there was no video and must not be rewarded after all.
        if (!self || pending->answered || pending->abandoned) return;
        pending->answered = true;
        self->SetWaitting(false);
        if (callback) callback();
    });
    StartSequence(WatchShowAnswer(pending, [this] {
        engine::Log::Warning("AdsManager: the rewarded video was never reported closed");
        SetWaitting(false);
        ShowNoVideoNotice();
    }));
}

void AdsManager::ShowAdsReward(std::function<void()> callback) {
    engine::Prefs::SetInt("noAdsFocus", 1);
    services::Services::Ads().ShowRewardedVideo([callback = std::move(callback)](bool /*completed*/) {
        if (callback) callback();
    });
    LogShowEvent("show_rewarded");
}

bool AdsManager::RewardedSettingsAllow(const Rewarded_Video_Setting& setting) {
    FollowTheDay();
    return setting.CanShowRewardedVideo != 0 && countRewardClick <= setting.RewarededVideoClickTimeLimit;
}

bool AdsManager::IsCanShowReward() {
    if (!services::Services::Ads().IsRewardedVideoAvailable()) {
        engine::Log::Info("AdsManager: no rewarded video available");
        RequestRewardedLoad();
        return false;
    }
    return RewardedSettingsAllow(ads_Config.rewarded_video_setting);
}

void AdsManager::RequestRewardedLoad() {
    if (services::Services::Ads().IsInitialized() && adLoader) adLoader->LoadRewardedVideo();
}

void AdsManager::SetWaitting(bool on) const {
    if (waitting) waitting->SetActive(on);
}

void AdsManager::ShowNoVideoNotice() const {
    if (noAds) noAds->SetActive(true);
}

void AdsManager::ShowInterstitial(const std::function<void()>& action) {
    auto& sdk = services::Services::Ads();
    if (!sdk.IsInterstitialLoaded()) {
        engine::Log::Info("Interstitial not loaded");
        if (sdk.IsInitialized() && adLoader) adLoader->LoadInterstitial();
    }
    if (action) action();
}
