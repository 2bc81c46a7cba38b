/*
 * Carries out the analytics interface by writing each call to the log. Only the dependency check
 * has a reply, which goes through the poster after the scripted delay.
 */
#include "services/analytics/analytics_stand_in.hpp"

namespace services {

void AnalyticsStandIn::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    log_.Record(EventLogged{name, parameters});
}

void AnalyticsStandIn::SetUserProperty(const std::string& name, const std::string& value) {
    log_.Record(UserPropertySet{name, value});
}

void AnalyticsStandIn::SetCollectionEnabled(bool enabled) {
    log_.Record(CollectionEnabledSet{enabled});
}

void AnalyticsStandIn::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    log_.Record(UncaughtExceptionsFatalSet{fatal});
}

void AnalyticsStandIn::CheckDependencies(DependencyCheckDone done) {
    log_.Record(DependencyCheckRequested{});
    // Copied out now, so a script set while the answer is waiting affects only later checks.
    DependencyStatus status = dependencyScript_.status;
    poster_.PostAfter(dependencyScript_.answerAfterSeconds, [done = std::move(done), status] {
        // Calling an empty std::function would throw, so a check without a callback is just
        // recorded.
        if (done) done(status);
    });
}

}  // namespace services
