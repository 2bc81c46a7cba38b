/*
 * Stands in for the engine's analytics service by keeping a log of the calls it receives, which
 * tests can read. StartServices alone gives an answer, with the result and delay of the script set
 * beforehand; the other two service calls end with their log entry.
 */
#pragma once

#include <vector>

#include "services/engine_analytics/engine_analytics_calls.hpp"
#include "services/engine_analytics/engine_analytics_service.hpp"
#include "services/support/call_log.hpp"
#include "services/support/main_loop_poster.hpp"

namespace services {

struct ServicesStartScript {
    ServicesStartResult result = {};
    double answerAfterSeconds = 0.0;  // real time from the start to its answer
};

class EngineAnalyticsStandIn final : public EngineAnalyticsService {
public:
    explicit EngineAnalyticsStandIn(engine::MainThreadQueue& queue) : poster_(queue) {}

    void StartServices(StartDone done) override;
    void StartDataCollection() override { log_.Record(DataCollectionStarted{}); }
    void RecordEvent(const std::string& name, const EngineParameters& parameters) override {
        log_.Record(EngineEventRecorded{name, parameters});
    }

    void SetStartScript(ServicesStartScript script) { startScript_ = std::move(script); }

    // The reference follows the live log: later calls appear in it and ClearCalls empties it.
    const std::vector<EngineAnalyticsCall>& Calls() const { return log_.All(); }
    // Empties the log only; the script stays and answers already posted are not withdrawn.
    void ClearCalls() { log_.Clear(); }

private:
    MainLoopPoster poster_;
    CallLog<EngineAnalyticsCall> log_;
    ServicesStartScript startScript_;
};

}  // namespace services
