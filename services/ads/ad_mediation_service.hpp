#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/ads/ad_types.hpp"

namespace services {

// The ad mediation SDK as the game sees it. Every completion and notification reaches its
// handler on the main loop, never inside the call that asked for it.
class AdMediationService {
public:
    using StartCompletion = std::function<void()>;
    using AppOpenClosed = std::function<void()>;
    using RewardedClosed = std::function<void(bool completed)>;
    using ClickHandler = std::function<void()>;
    using PaidHandler = std::function<void(const AdValue&, const std::optional<AdSourceInfo>&)>;
    using ListenerId = int;

    virtual ~AdMediationService() = default;

    // Consent and privacy, in the form each network accepts.
    virtual void SetNetworkAMetaData(const std::string& key, bool value) = 0;
    virtual void SetNetworkBUserConsent(bool value) = 0;
    virtual void SetNetworkBDoNotSell(bool value) = 0;
    virtual void SetNetworkCConsent(bool value) = 0;
    virtual void SetNetworkCMetaData(const std::string& key, const std::string& value) = 0;
    virtual void SetNetworkDGdprStatus(bool value, const std::string& consentMessageVersion) = 0;
    virtual void SetNetworkDCcpaStatus(bool value) = 0;
    virtual void SetNetworkEGdprConsent(int value) = 0;
    virtual void SetNetworkEPersonalisedAdsConsent(int value) = 0;
    virtual void SetNetworkFConsentStatus(bool value) = 0;
    virtual void SetNetworkFDoNotTrackStatus(bool value) = 0;

    // Starts the SDK; `onInitialized` runs once the SDK has started (possibly never).
    virtual void Initialize(StartCompletion onInitialized) = 0;
    virtual bool IsInitialized() const = 0;

    virtual bool IsAppOpenAdAvailable() const = 0;
    // `onClosed` runs when the ad closes, also when it failed to present.
    virtual void ShowAppOpenAd(AppOpenClosed onClosed) = 0;

    virtual bool IsRewardedVideoAvailable() const = 0;
    // `onClosed` runs when the video closes: completed when it was watched to the end, not
    // completed when it was skipped or failed to present.
    virtual void ShowRewardedVideo(RewardedClosed onClosed) = 0;

    virtual bool IsInterstitialLoaded() const = 0;

    // Load requests of the ad-loading object; throw AdLoadError when the SDK refuses the load.
    virtual void LoadRewardedVideo(const std::string& adUnitId) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;

    // Click and paid-revenue notifications of one ad format. The SDK may raise them on its own
    // thread; they still reach the handler on the main loop.
    virtual ListenerId AddClickListener(AdFormat format, ClickHandler handler) = 0;
    virtual ListenerId AddPaidListener(AdFormat format, PaidHandler handler) = 0;
    virtual void RemoveListener(ListenerId id) = 0;
};

}  // namespace services
