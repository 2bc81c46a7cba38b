#pragma once

#include <string>

#include "engine/core/component.hpp"

// The scene's ad-loading object: asks the mediation SDK to load the rewarded
// video and the interstitial of its configured ad units. A load without a unit
// id is never made; a load the SDK refuses is reported to analytics under
// "rewardedVideoId is Null" or "interstitialId is Null" with the error's text.
class AdLoader : public engine::Component {
public:
    std::string rewardedVideoId;
    std::string interstitialId;

    void LoadRewardedVideo();
    void LoadInterstitial();
};
