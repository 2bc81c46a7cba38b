/*
 * Maps fetch outcomes and statuses to fixed names; the views point at string literals, so they
 * stay valid for the whole run.
 */
#include "services/remote_config/remote_config_service.hpp"

namespace services {

std::string_view ToString(FetchOutcome outcome) {
    switch (outcome) {
        case FetchOutcome::Completed:
            return "Completed";
        case FetchOutcome::Faulted:
            return "Faulted";
        case FetchOutcome::Cancelled:
            return "Cancelled";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "?";
}

std::string_view ToString(FetchStatus status) {
    switch (status) {
        case FetchStatus::Success:
            return "Success";
        case FetchStatus::Failure:
            return "Failure";
        case FetchStatus::Pending:
            return "Pending";
    }
    return "?";
}

}  // namespace services
