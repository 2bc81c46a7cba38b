/*
 * Runs the ad SDK's start-up for a scene and restores the reward-click count and revenue sum from
 * prefs. The first update applies consent, starts the SDK, loads the stored state and schedules a
 * repeating check that starts the SDK again while it is not initialised. Later updates look for
 * the ad loader as long as none is held.
 */
#include "game/ads/ads_manager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/serial/number_text.hpp"
#include "engine/storage/prefs.hpp"
#include "game/ads/reward_click_day.hpp"
#include "game/telemetry/telemetry_manager.hpp"
#include "services/services.hpp"

namespace {
constexpr const char* kCheckAdsInit = "CheckAdsInit";
constexpr double kFirstStartRetry = 5.0;
constexpr double kStartRetryRate = 2.0;
}  // namespace

AdsManager::AdsManager() {
    RegisterOperation(kCheckAdsInit, &AdsManager::CheckAdsInit);
}

void AdsManager::OnFirstUpdate() {
    // Consent goes to the SDK before StartSdk, so that initialisation already runs under it.
    ApplyConsent(consentSettings, services::Services::Ads());
    StartSdk();
    SubscribeSdkNotifications();
    // Forgets the remembered day so that FollowTheDay loads the stored count rather than returning
    // early.
    countDay_ = 0;
    FollowTheDay();
    SetAdsConfig();
    ReadStoredRevenue();
    InvokeRepeating(kCheckAdsInit, kFirstStartRetry, kStartRetryRate);
    FindAdLoader();
}

void AdsManager::OnUpdate() {
    EndLoadingEarlyWhenAppOpenReady();
    if (!adLoader) FindAdLoader();
}

void AdsManager::OnDestroyed() {
    UnsubscribeSdkNotifications();
}

void AdsManager::FindAdLoader() {
    if (engine::Scene* s = scene()) adLoader = s->FindFirst<AdLoader>();
}

void AdsManager::SetAdsConfig() {
    if (TelemetryManager* telemetry = TelemetryManager::Instance())
        ads_Config = telemetry->ads_Settings_Config;
}

void AdsManager::StartSdk() {
    // The callback may arrive after this component is destroyed; the weak reference then tests
    // false and nothing is called.
    engine::Ref<AdsManager> self(this);
    services::Services::Ads().Initialize([self] {
        if (self) self->OnInitialized();
    });
}

void AdsManager::OnInitialized() {
    engine::Log::Info("AdsManager: ad SDK initialised");
    // Ends the repeating CheckAdsInit, which has no more to do once the SDK is up.
    CancelInvoke();
}

void AdsManager::CheckAdsInit() {
    auto& sdk = services::Services::Ads();
    bool initialized = sdk.IsInitialized();
    engine::Log::Info(std::string("CheckAdsInit: ") + (initialized ? "True" : "False"));
    if (!initialized) StartSdk();
}

void AdsManager::FollowTheDay() {
    const int today = TodayOfYear();
    // On the same day the count in memory stands; on a new one the other days' entries are deleted
    // and today's is read, 0 if none is stored.
    if (today == countDay_) return;
    countDay_ = today;
    DeleteOtherDaysRewardClicks(today);
    countRewardClick = engine::Prefs::GetInt(RewardClickKey(today), 0);
}

void AdsManager::ReadStoredRevenue() {
    const std::string text = engine::Prefs::GetString("current_ltv", "0");
    std::optional<double> sum = engine::ParseDouble(text);
    // Written under a comma-decimal locale before the sum was kept
    // locale-independent: one comma, no point.
    if (!sum && std::count(text.begin(), text.end(), ',') == 1 && text.find('.') == std::string::npos) {
        // Turns "12,5" into "12.5"; text with two commas, or with a comma and a point, never gets
        // here and is not guessed at.
        std::string pointed = text;
        pointed[pointed.find(',')] = '.';
        sum = engine::ParseDouble(pointed);
    }
    // An infinity or NaN may parse as a number but would spoil every sum it is added to, so it is
    // refused as well.
    if (sum && std::isfinite(*sum)) {
        current_ltv = *sum;
        return;
    }
    // The sum only ever grows from 0; starting again from 0 loses the old total
    // but keeps every later report sound.
    engine::Log::Warning("AdsManager: \"current_ltv\" holds \"" + text +
                         "\", not a number; the sum starts at 0");
    current_ltv = 0.0;
}

void AdsManager::OnFocusChanged(bool hasFocus) {
    if (!hasFocus) return;
    engine::Time::SetTimeScale(1.0f);
    // Only a stored 1 moves on to 2; a missing entry reads as 0 and is left alone, so repeated
    // focus gains change nothing more.
    if (engine::Prefs::GetInt("noAdsFocus", 0) == 1) engine::Prefs::SetInt("noAdsFocus", 2);
}

double AdsManager::GetCurrent_ltv(bool /*isStart*/) const {
    return 0.0;
}

// The device layer has no system-feature query, so the check always takes its
// failure branch.
bool AdsManager::IsAdServicesSupported() const {
    engine::Log::Warning("Failed to check AdServices support: no system-feature query on this device");
    return false;
}

void AdsManager::InitializeAds() const {
    if (!IsAdServicesSupported()) engine::Log::Warning("AdServices is not supported on this device");
}
