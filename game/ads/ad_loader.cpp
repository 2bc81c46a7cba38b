#include "game/ads/ad_loader.hpp"

#include <exception>

#include "engine/core/log.hpp"
#include "services/services.hpp"

namespace {

// An empty unit id is never sent to the SDK; a load that throws is reported
// and the game carries on without the ad.
template <class Load>
void LoadUnit(const std::string& unitId, const char* failureName, Load load) {
    if (unitId.empty()) return;
    try {
        load(unitId);
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string(failureName) + ": " + e.what());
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
