#include "services/services.hpp"

#include <type_traits>

#include "services/ads/ad_mediation_stand_in.hpp"
#include "services/analytics/analytics_stand_in.hpp"
#include "services/attribution/attribution_stand_in.hpp"
#include "services/device/device_stand_in.hpp"
#include "services/engine_analytics/engine_analytics_stand_in.hpp"
#include "services/remote_config/remote_config_stand_in.hpp"

namespace services {
namespace {

ServiceSet& installed() {
    static ServiceSet set;
    return set;
}

engine::MainThreadQueue& idleQueue() {
    static engine::MainThreadQueue queue;
    return queue;
}

template <class StandIn>
StandIn& idle() {
    if constexpr (std::is_constructible_v<StandIn, engine::MainThreadQueue&>) {
        static StandIn standIn(idleQueue());
        return standIn;
    } else {
        static StandIn standIn;
        return standIn;
    }
}

template <class Service, class StandIn>
Service& pick(Service* service) {
    return service ? *service : idle<StandIn>();
}

}  // namespace

AdMediationService& Services::Ads() {
    return pick<AdMediationService, AdMediationStandIn>(installed().ads);
}

AnalyticsService& Services::Analytics() {
    return pick<AnalyticsService, AnalyticsStandIn>(installed().analytics);
}

RemoteConfigService& Services::RemoteConfig() {
    return pick<RemoteConfigService, RemoteConfigStandIn>(installed().remoteConfig);
}

AttributionService& Services::Attribution() {
    return pick<AttributionService, AttributionStandIn>(installed().attribution);
}

EngineAnalyticsService& Services::EngineAnalytics() {
    return pick<EngineAnalyticsService, EngineAnalyticsStandIn>(installed().engineAnalytics);
}

DeviceService& Services::Device() {
    return pick<DeviceService, DeviceStandIn>(installed().device);
}

ServiceSet Services::Install(const ServiceSet& set) {
    // Copied before the assignment, because installed() refers to the one shared set and would
    // otherwise already show the new entries.
    ServiceSet previous = installed();
    installed() = set;
    return previous;
}

ServiceSet Services::Installed() {
    return installed();
}

}  // namespace services
