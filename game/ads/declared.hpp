#pragma once

// Advertising components that authored objects still carry beside AdsManager,
// through which every ad the game shows goes. They keep their fields and
// operations so that such data stays valid, but none of them does anything: a
// result is none or false, and a timed sequence has no steps.

#include <any>
#include <functional>
#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/platform/date_time.hpp"
#include "engine/platform/duration.hpp"

class AppOpenAdController;

class MediationController : public engine::Component {
public:
    // A timed-sequence step type; it ends at its first step.
    struct LoadAllAds {
        std::any waitInstruction{};

        bool Step() { return false; }
    };

    engine::Ref<AppOpenAdController> appOpenAdController{};
    const std::vector<std::string> bannerID{};
    const std::vector<std::string> interstitialID{};
    const std::string mrecBannerID{};
    std::vector<std::string> appOpenID{};
    bool isAdaptiveBanner{};
    bool isShowingAppOpenAd{};
    std::string rewardedInterstitialID{};
};

class NetworkAdController : public engine::Component {};

class AppOpenAdController : public engine::Component {
public:
    std::string _adUnitId{};
    const engine::Duration TIMEOUT{};
    engine::DateTime _expireTime{};
    int failTries{};

    void LoadAd() {}
    bool CanShowAd() const { return false; }
    void ShowAd() {}
    void DestroyAd() {}
    // The engine has no application pause; this marks the moment.
    void OnApplicationPause(bool /*pauseStatus*/) {}
};

// Not the ads manager's interstitial hook (AdsManager::ShowInterstitial).
class ShowInterstitial : public engine::Component {
public:
    int panelID{};
    float delay{};
    engine::Hook<> onShowInterstitial{};
    std::string eventPassString{};
    bool showInterstitial{};

protected:
    void OnEnabled() override {}

private:
    std::optional<engine::Sequence> WaitForAdLoadingScreen() { return std::nullopt; }
};

// Not the relay that carries the ad SDK's notifications onto the main loop.
class ThreadDispatcher : public engine::Component {
public:
    static inline const std::queue<std::function<void()>> adEventsQueue{};
    static inline bool adEventsQueueEmpty{};
    static inline const std::vector<std::function<void()>> executionBuffer{};

    // Accepted and dropped: the action never runs.
    static void Enqueue(const std::function<void()>& /*action*/) {}

protected:
    void OnUpdate() override {}
};

class ConsentManager : public engine::Component {
public:
    // A timed-sequence step type; it ends at its first step.
    struct WaitForConsent {
        float timer{};

        bool Step() { return false; }
    };

    void LoadConsent() {}
    void LoadForm() {}
    void InitializeAds() {}

protected:
    // Declared as a timed sequence with no steps: nothing to start.
    void OnFirstUpdate() override {}
};
