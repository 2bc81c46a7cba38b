#pragma once

#include <functional>

#include "engine/core/ref.hpp"
#include "game/ads/ad_loader.hpp"
#include "game/core/singleton.hpp"

// The one advertising manager over the ad mediation SDK.
class AdsManager : public Singleton<AdsManager> {
public:
    engine::Ref<AdLoader> adLoader;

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
