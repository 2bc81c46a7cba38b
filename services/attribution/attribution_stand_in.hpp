#pragma once

#include <vector>

#include "services/attribution/attribution_calls.hpp"
#include "services/attribution/attribution_service.hpp"
#include "services/support/call_log.hpp"

namespace services {

// Fire and forget: nothing to answer, so nothing goes through the main loop.
class AttributionStandIn final : public AttributionService {
public:
    void SendEvent(const std::string& name, const TextMap& values) override {
        log_.Record(AttributionEventSent{name, values});
    }
    void LogAdRevenue(const AdRevenueRecord& record, const TextMap& values) override {
        log_.Record(AdRevenueLogged{record, values});
    }

    const std::vector<AttributionCall>& Calls() const { return log_.All(); }
    void ClearCalls() { log_.Clear(); }

private:
    CallLog<AttributionCall> log_;
};

}  // namespace services
