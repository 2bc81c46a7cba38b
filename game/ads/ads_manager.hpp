#pragma once

#include <functional>

#include "engine/core/ref.hpp"
#include "game/ads/ad_loader.hpp"
#include "game/core/singleton.hpp"
#include "game/telemetry/ads_settings_config.hpp"

// The one advertising manager over the ad mediation SDK.
class AdsManager : public Singleton<AdsManager> {
public:
    // The remote advertising settings, taken from the telemetry manager by
    // SetAdsConfig; all zeros (rewarded shows refused) until then.
    Ads_Settings_Config ads_Config;
    engine::Ref<AdLoader> adLoader;
    // Interstitials closed since the app started. The game shows none, so it
    // stays 0; the session-length events report it.
    int countInterAds = 0;

    // Takes the telemetry manager's settings record; without a telemetry
    // manager nothing changes.
    void SetAdsConfig();

    // The between-stage hook: shows nothing, never waits, and always runs
    // `action` (when given) before returning; asks for an interstitial load when
    // none is loaded.
    void ShowInterstitial(const std::function<void()>& action);

protected:
    void OnFirstUpdate() override;
    void OnUpdate() override;

private:
    void FindAdLoader();
};
