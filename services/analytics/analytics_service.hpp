#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace services {

// The app analytics service takes only text and floating-point parameters.
using AnalyticsValue = std::variant<std::string, double>;

struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;

    bool operator==(const AnalyticsParameter&) const = default;
};

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view ToString(DependencyStatus status);

class AnalyticsService {
public:
    using DependencyCheckDone = std::function<void(DependencyStatus)>;

    virtual ~AnalyticsService() = default;

    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    // The crash reporter's switch that reports uncaught exceptions as fatal.
    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
    // Checks that what the service depends on is present; `done` runs on the main loop.
    virtual void CheckDependencies(DependencyCheckDone done) = 0;
};

}  // namespace services
