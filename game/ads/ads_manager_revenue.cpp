#include <sstream>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/serial/number_text.hpp"
#include "engine/storage/prefs.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/ads/reward_click_day.hpp"
#include "game/telemetry/telemetry_manager.hpp"
#include "services/attribution/attribution_calls.hpp"
#include "services/services.hpp"

namespace {

constexpr const char* kCurrency = "USD";

void LogEvent(const std::string& name, std::vector<MyParam> params) {
    if (TelemetryManager* telemetry = TelemetryManager::Instance()) telemetry->LogEvent(name, params);
}

}  // namespace

// The SDK may call its listeners on its own thread. Their work touches the
// store, this manager and the analytics services, so it is carried to the main
// loop; the relay is closed when this manager is destroyed, which is what keeps
// the captured `this` sound (a Ref may not be copied off the main thread).
void AdsManager::SubscribeSdkNotifications() {
    using services::AdFormat;
    notifications_.emplace(scene()->mainThreadQueue());
    const MainLoopRelay relay = *notifications_;
    auto& sdk = services::Services::Ads();
    // Taken off whatever SDK is installed then, as the one subscribed to may be gone.
    auto keep = [this](services::AdMediationService::ListenerId id) {
        sdkListeners_.push_back(
            engine::Connection::Calling([id] { services::Services::Ads().RemoveListener(id); }));
    };
    keep(sdk.AddClickListener(AdFormat::Rewarded,
                              [relay, this] { relay.Post([this] { OnRewardedVideoClicked(); }); }));
    keep(sdk.AddClickListener(AdFormat::AppOpen,
                              [relay, this] { relay.Post([this] { OnAppOpenClicked(); }); }));
    auto onPaid = [relay, this](const services::AdValue& value,
                                const std::optional<services::AdSourceInfo>& source) {
        relay.Post([this, value, source] { OnRewardedVideoPaid(value, source); });
    };
    keep(sdk.AddPaidListener(AdFormat::Rewarded, onPaid));
    keep(sdk.AddPaidListener(AdFormat::AppOpen, onPaid));
}

void AdsManager::UnsubscribeSdkNotifications() {
    if (notifications_) notifications_->Close();
    sdkListeners_.clear();
}

void AdsManager::OnRewardedVideoClicked() {
    engine::Log::Info("ads OnRewardedVideoClicked");
    engine::Prefs::SetInt("noAdsFocus", 1);
    FollowTheDay();
    ++countRewardClick;
    engine::Prefs::SetInt(RewardClickKey(countDay_), countRewardClick);
}

void AdsManager::OnAppOpenClicked() {
    engine::Prefs::SetInt("noAdsFocus", 1);
}

void AdsManager::OnRewardedVideoPaid(const services::AdValue& adValue,
                                     const std::optional<services::AdSourceInfo>& responseInfo) {
    // No ad takes money back: a negative report is the SDK's fault, and adding
    // it would lower a sum that only ever grows.
    if (adValue.valueMicros < 0) {
        engine::Log::Warning("AdsManager: a paid report of " + std::to_string(adValue.valueMicros) +
                             " micro-units is ignored; revenue is never negative");
        return;
    }
    const std::optional<std::string> sourceId = responseInfo ? responseInfo->id : std::nullopt;
    const std::optional<std::string> sourceName = responseInfo ? responseInfo->name : std::nullopt;
    const double v = static_cast<double>(adValue.valueMicros) / 1'000'000.0;

    LogEvent("paid_ad_impression_video",
             {MyParam("value", v), MyParam("currency", kCurrency),
              MyParam("precision", std::string(services::ToString(adValue.precision))),
              MyParam("adunitid", sourceId.value_or("null"))});

    // An unknown ad source has no name to report; the parameter is left out
    // rather than sent as a made-up text.
    std::vector<MyParam> revenue{MyParam("value", v), MyParam("currency", kCurrency),
                                 MyParam("ad_format", "reward")};
    if (sourceName) revenue.emplace_back("ab_test_name", *sourceName);
    revenue.emplace_back("ab_test_variant", "ab_test_variant");
    revenue.emplace_back("level_mode", "level_mode_normal");
    LogEvent("ad_revenue_sdk", std::move(revenue));

    AddCurrent_ltv(v);

    // The text map has no empty value; an unknown unit is left out.
    services::TextMap values;
    if (sourceId) values.emplace_back("ad_unit", *sourceId);
    values.emplace_back("ad_type", "RewardedVideo");
    services::AdRevenueRecord record{sourceName, services::kAttributionMediationNetwork, kCurrency, v};
    services::Services::Attribution().LogAdRevenue(record, values);
    std::ostringstream line;
    line << "AdsManager: ad revenue " << record;
    engine::Log::Info(line.str());
}

void AdsManager::AddCurrent_ltv(double val) {
    current_ltv += val;
    const std::string text = engine::FormatFloat(current_ltv);
    engine::Prefs::SetString("current_ltv", text);
    services::Services::Analytics().SetUserProperty("pr_current_ltv", text);
}
