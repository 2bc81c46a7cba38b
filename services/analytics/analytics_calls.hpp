/*
 * Defines a plain record for each kind of analytics call and joins them in the AnalyticsCall
 * variant, so that calls of different kinds can sit in one list in the order they were made. The
 * records own their text and compare by value, which lets a recorded list be checked against an
 * expected one.
 */
#pragma once

#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

#include "services/analytics/analytics_service.hpp"

namespace services {

struct EventLogged {
    std::string name;
    // Order counts in the comparison: the same parameters in another order make an unequal record.
    std::vector<AnalyticsParameter> parameters;
    bool operator==(const EventLogged&) const = default;
};

struct UserPropertySet {
    std::string name;
    std::string value;
    bool operator==(const UserPropertySet&) const = default;
};

struct CollectionEnabledSet {
    bool enabled;
    bool operator==(const CollectionEnabledSet&) const = default;
};

struct UncaughtExceptionsFatalSet {
    bool fatal;
    bool operator==(const UncaughtExceptionsFatalSet&) const = default;
};

// With no fields, two of these are always equal.
struct DependencyCheckRequested {
    bool operator==(const DependencyCheckRequested&) const = default;
};

using AnalyticsCall = std::variant<EventLogged, UserPropertySet, CollectionEnabledSet,
                                   UncaughtExceptionsFatalSet, DependencyCheckRequested>;

std::ostream& operator<<(std::ostream& out, const AnalyticsParameter& parameter);
std::ostream& operator<<(std::ostream& out, const EventLogged& call);
std::ostream& operator<<(std::ostream& out, const UserPropertySet& call);
std::ostream& operator<<(std::ostream& out, const CollectionEnabledSet& call);
std::ostream& operator<<(std::ostream& out, const UncaughtExceptionsFatalSet& call);
std::ostream& operator<<(std::ostream& out, const DependencyCheckRequested& call);

}  // namespace services
