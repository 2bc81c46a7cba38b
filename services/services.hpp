#pragma once

#include "services/ads/ad_mediation_service.hpp"
#include "services/analytics/analytics_service.hpp"
#include "services/attribution/attribution_service.hpp"
#include "services/device/device_service.hpp"
#include "services/engine_analytics/engine_analytics_service.hpp"
#include "services/remote_config/remote_config_service.hpp"

namespace services {

// One implementation of each service; an empty entry stands for the idle default.
struct ServiceSet {
    AdMediationService* ads = nullptr;
    AnalyticsService* analytics = nullptr;
    RemoteConfigService* remoteConfig = nullptr;
    AttributionService* attribution = nullptr;
    EngineAnalyticsService* engineAnalytics = nullptr;
    DeviceService* device = nullptr;
};

// Where the game reaches the services. The app and tests install implementations; until they
// do, each accessor answers an idle stand-in that accepts every call and whose asynchronous
// answers never arrive (its main-loop queue is never drained), so game code never meets null.
// Main thread only.
class Services {
public:
    static AdMediationService& Ads();
    static AnalyticsService& Analytics();
    static RemoteConfigService& RemoteConfig();
    static AttributionService& Attribution();
    static EngineAnalyticsService& EngineAnalytics();
    static DeviceService& Device();

    // Replaces the whole installed set and answers the one it replaced. The installer keeps the
    // implementations alive while installed.
    static ServiceSet Install(const ServiceSet& set);
    static ServiceSet Installed();
};

// Installs a set for its own lifetime, then puts back the set that was installed before.
class ScopedServices {
public:
    explicit ScopedServices(const ServiceSet& set) : previous_(Services::Install(set)) {}
    ~ScopedServices() { Services::Install(previous_); }
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    ServiceSet previous_;
};

}  // namespace services
