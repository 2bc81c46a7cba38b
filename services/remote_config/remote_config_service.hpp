#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace services {

// How the fetch task ended.
enum class FetchOutcome { Completed, Faulted, Cancelled };

// What the service says of its last fetch.
enum class FetchStatus { Success, Failure, Pending };

std::string_view ToString(FetchOutcome outcome);
std::string_view ToString(FetchStatus status);

class RemoteConfigService {
public:
    using FetchDone = std::function<void(FetchOutcome)>;
    using ActivateDone = std::function<void(bool activated)>;
    using Clock = std::chrono::system_clock;

    virtual ~RemoteConfigService() = default;

    // Fetches the values; an earlier fetch younger than `cacheAgeSeconds` may be reused.
    virtual void Fetch(double cacheAgeSeconds, FetchDone done) = 0;
    // Makes the fetched values the ones GetString answers; `activated` is false when there was
    // nothing new to activate.
    virtual void Activate(ActivateDone done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    virtual Clock::time_point LastFetchTime() const = 0;
    // The activated value of `key`; empty text for a key the service does not hold.
    virtual std::string GetString(const std::string& key) const = 0;
};

}  // namespace services
