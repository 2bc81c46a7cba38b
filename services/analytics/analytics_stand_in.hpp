/*
 * An in-memory AnalyticsService that records what it is asked and answers the dependency check
 * from a script. Calls enter through the interface and are read back through Calls(). The script
 * has to be set before the check it should shape, because CheckDependencies reads it at that
 * moment.
 */
#pragma once

#include <vector>

#include "services/analytics/analytics_calls.hpp"
#include "services/analytics/analytics_service.hpp"
#include "services/support/call_log.hpp"
#include "services/support/main_loop_poster.hpp"

namespace services {

struct DependencyCheckScript {
    DependencyStatus status = DependencyStatus::Available;
    double answerAfterSeconds = 0.0;  // real time from the check to its answer
};

class AnalyticsStandIn final : public AnalyticsService {
public:
    explicit AnalyticsStandIn(engine::MainThreadQueue& queue) : poster_(queue) {}

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetCollectionEnabled(bool enabled) override;
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override;
    void CheckDependencies(DependencyCheckDone done) override;

    void SetDependencyCheckScript(DependencyCheckScript script) { dependencyScript_ = script; }

    // Hands out a reference, so a caller that needs the calls after ClearCalls must copy them
    // first.
    const std::vector<AnalyticsCall>& Calls() const { return log_.All(); }
    void ClearCalls() { log_.Clear(); }

private:
    MainLoopPoster poster_;
    CallLog<AnalyticsCall> log_;
    DependencyCheckScript dependencyScript_;
};

}  // namespace services
