#include "game/ads/ad_loader.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "game/telemetry/telemetry_manager.hpp"
#include "services/services.hpp"

namespace {

void Report(const char* failureName, const TelemetryManager::MyParams& params) {
    if (TelemetryManager* telemetry = TelemetryManager::Instance()) telemetry->LogEvent(failureName, params);
}

// An empty unit id is never sent to the SDK; the report made for it carries no
// parameter list, so it reaches no service. A load that throws is reported with
// the error and the game carries on without the ad.
template <class Load>
void LoadUnit(const std::string& unitId, const char* failureName, Load load) {
    if (unitId.empty()) {
        Report(failureName, std::nullopt);
        return;
    }
    try {
        load(unitId);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string(failureName) + ": " + e.what());
        Report(failureName, std::vector<MyParam>{MyParam("e", std::string(e.what()))});
    }
}

}  // namespace

void AdLoader::LoadRewardedVideo() {
    LoadUnit(rewardedVideoId, "rewardedVideoId is Null",
             [](const std::string& id) { services::Services::Ads().LoadRewardedVideo(id); });
}

void AdLoader::LoadInterstitial() {
    LoadUnit(interstitialId, "interstitialId is Null",
             [](const std::string& id) { services::Services::Ads().LoadInterstitial(id); });
}
