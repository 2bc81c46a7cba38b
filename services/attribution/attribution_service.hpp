#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace services {

// Text entries in the order the caller gives them.
using TextMap = std::vector<std::pair<std::string, std::string>>;

// The attribution service's name for the ad mediation SDK the game uses.
inline constexpr const char* kAttributionMediationNetwork = "ad_mediation";

struct AdRevenueRecord {
    std::optional<std::string> monetizationNetwork = std::nullopt;  // the ad source's name, when known
    std::string mediationNetwork = {};
    std::string currency = {};
    double revenue = 0.0;

    bool operator==(const AdRevenueRecord&) const = default;
};

class AttributionService {
public:
    virtual ~AttributionService() = default;

    virtual void SendEvent(const std::string& name, const TextMap& values) = 0;
    virtual void LogAdRevenue(const AdRevenueRecord& record, const TextMap& values) = 0;
};

}  // namespace services
