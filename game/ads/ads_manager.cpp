#include "game/ads/ads_manager.hpp"

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "game/telemetry/telemetry_manager.hpp"
#include "services/services.hpp"

void AdsManager::OnFirstUpdate() {
    FindAdLoader();
}

void AdsManager::OnUpdate() {
    if (!adLoader) FindAdLoader();
}

void AdsManager::FindAdLoader() {
    if (engine::Scene* s = scene()) adLoader = s->FindFirst<AdLoader>();
}

void AdsManager::ShowInterstitial(const std::function<void()>& action) {
    auto& sdk = services::Services::Ads();
    if (!sdk.IsInterstitialLoaded()) {
        engine::Log::Info("Interstitial not loaded");
        if (sdk.IsInitialized() && adLoader) adLoader->LoadInterstitial();
    }
    if (action) action();
}

void AdsManager::SetAdsConfig() {
    if (TelemetryManager* telemetry = TelemetryManager::Instance())
        ads_Config = telemetry->ads_Settings_Config;
}
