/*
 * Logs a start request at once and leaves its scripted answer to the main-loop queue.
 */
#include "services/engine_analytics/engine_analytics_stand_in.hpp"

namespace services {

void EngineAnalyticsStandIn::StartServices(StartDone done) {
    log_.Record(ServicesStartRequested{});
    // Result and delay are read now, so a later SetStartScript does not change this pending
    // answer.
    poster_.PostAfter(startScript_.answerAfterSeconds,
                      [result = startScript_.result, done = std::move(done)] {
                          if (done) done(result);
                      });
}

}  // namespace services
