#pragma once

#include <string>

#include "engine/core/component.hpp"

// The scene's ad-loading object: asks the mediation SDK to load the rewarded
// video and the interstitial of its configured ad units.
class AdLoader : public engine::Component {
public:
    std::string rewardedVideoId;
    std::string interstitialId;

    void LoadRewardedVideo();
    void LoadInterstitial();
};
