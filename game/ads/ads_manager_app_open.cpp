#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/prefs.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/show_event.hpp"
#include "game/level/level_manager.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/telemetry/telemetry_manager.hpp"
#include "services/services.hpp"

bool AdsManager::CheckGameShowAds() const {
    int levelUnlock = engine::Prefs::GetInt("LevelUnlock", 0);
    if (levelUnlock > 0) return true;
    return engine::Prefs::GetInt(LevelManager::StageUnlockKey(levelUnlock), 0) > 0;
}

// Without a telemetry manager there is no remote switch to allow the ad.
bool AdsManager::AppOpenAllowed() const {
    TelemetryManager* telemetry = TelemetryManager::Instance();
    return telemetry && telemetry->ads_show_app_open != 0 && CheckGameShowAds() &&
           services::Services::Ads().IsAppOpenAdAvailable();
}

void AdsManager::ShowAppOpen(std::function<void()> action) {
    if (!AppOpenAllowed()) {
        if (action) action();
        return;
    }
    engine::Prefs::SetInt("noAdsFocus", 1);
    auto pending = std::make_shared<PendingShow>();
    // The continuation ends the loading screen, so it runs even when this manager
    // has gone meanwhile; only once, whichever of the report and the bound is
    // first. An ad that closes after the bound did show, and is reported so.
    services::Services::Ads().ShowAppOpenAd([pending, action] {
        if (pending->answered) return;
        pending->answered = true;
        if (!pending->abandoned && action) action();
        LogShowEvent("show_app_open");
    });
    StartSequence(WatchShowAnswer(pending, [action] {
        engine::Log::Warning("AdsManager: the app-open ad was never reported closed; loading goes on");
        if (action) action();
    }));
}

engine::Sequence AdsManager::WatchShowAnswer(std::shared_ptr<PendingShow> pending,
                                             std::function<void()> onUnanswered) {
    double waited = 0.0;
    while (!pending->answered) {
        co_await engine::Wait::NextFrame();
        if (pending->answered) break;
        if (scene()->hasFocus()) waited += engine::Time::unscaledDeltaTime();
        if (waited >= kShowAnswerTimeout) {
            pending->abandoned = true;
            if (onUnanswered) onUnanswered();
            break;
        }
    }
}

void AdsManager::EndLoadingEarlyWhenAppOpenReady() {
    if (showAppOpen) return;
    UILoading* loading = UILoading::Instance();
    if (!loading) return;
    auto& sdk = services::Services::Ads();
    if (!sdk.IsInitialized() || !sdk.IsAppOpenAdAvailable()) return;
    engine::Log::Info("zads AppOpen NextUI  True");
    showAppOpen = true;
    loading->NextUI();
}
