#pragma once

#include "engine/core/scene.hpp"
#include "services/ads/ad_mediation_stand_in.hpp"
#include "services/analytics/analytics_stand_in.hpp"
#include "services/attribution/attribution_stand_in.hpp"
#include "services/device/device_stand_in.hpp"
#include "services/engine_analytics/engine_analytics_stand_in.hpp"
#include "services/remote_config/remote_config_stand_in.hpp"
#include "services/services.hpp"

namespace services {

// A stand-in for every service over one main-loop queue, installed in Services for its own
// lifetime. The members are there to be scripted and read.
class StandInServices {
public:
    explicit StandInServices(engine::MainThreadQueue& queue)
        : ads(queue),
          analytics(queue),
          remoteConfig(queue),
          engineAnalytics(queue),
          device(queue),
          scope_(Set()) {}
    // Over the scene's queue, with full-screen ads taking the scene's focus while they play.
    explicit StandInServices(engine::Scene& scene) : StandInServices(scene.mainThreadQueue()) {
        ads.SetFocusTarget([&scene](bool hasFocus) { scene.SetFocus(hasFocus); });
    }

    StandInServices(const StandInServices&) = delete;
    StandInServices& operator=(const StandInServices&) = delete;

    ServiceSet Set() { return {&ads, &analytics, &remoteConfig, &attribution, &engineAnalytics, &device}; }

    AdMediationStandIn ads;
    AnalyticsStandIn analytics;
    RemoteConfigStandIn remoteConfig;
    AttributionStandIn attribution;
    EngineAnalyticsStandIn engineAnalytics;
    DeviceStandIn device;

private:
    ScopedServices scope_;
};

}  // namespace services
