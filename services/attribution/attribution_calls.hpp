/*
 * Keeps each attribution call as a value that owns its arguments, joined in one variant so that
 * both kinds can share a list.
 */
#pragma once

#include <iosfwd>
#include <string>
#include <variant>

#include "services/attribution/attribution_service.hpp"

namespace services {

struct AttributionEventSent {
    std::string name;
    // A vector of pairs, so equality depends on the order of entries and a repeated key is kept.
    TextMap values;
    bool operator==(const AttributionEventSent&) const = default;
};

struct AdRevenueLogged {
    AdRevenueRecord record;
    TextMap values;
    bool operator==(const AdRevenueLogged&) const = default;
};

using AttributionCall = std::variant<AttributionEventSent, AdRevenueLogged>;

std::ostream& operator<<(std::ostream& out, const AdRevenueRecord& record);
std::ostream& operator<<(std::ostream& out, const AttributionEventSent& call);
std::ostream& operator<<(std::ostream& out, const AdRevenueLogged& call);

}  // namespace services
