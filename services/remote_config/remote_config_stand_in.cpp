/*
 * Plays a remote-config service from a script: fetches and activations are logged at once, while
 * their effects and callbacks wait in the main-loop queue. Values move in two steps, from the
 * script to `fetched_` when a fetch ends in Success and from there to `active_` on activation;
 * GetString reads only `active_`.
 */
#include "services/remote_config/remote_config_stand_in.hpp"

namespace services {

void RemoteConfigStandIn::Fetch(double cacheAgeSeconds, FetchDone done) {
    log_.Record(FetchRequested{cacheAgeSeconds});
    lastStatus_ = FetchStatus::Pending;
    // The task holds its own copy of the script, so SetFetchScript affects later fetches only.
    poster_.PostAfter(fetchScript_.answerAfterSeconds, [this, script = fetchScript_, done = std::move(done)] {
        // State changes before the callback, so `done` already sees the new status and time.
        FinishFetch(script);
        if (done) done(script.outcome);
    });
}

void RemoteConfigStandIn::FinishFetch(const FetchScript& script) {
    // A scripted status wins over the outcome: Completed with Failure ends as Failure and takes no
    // values.
    lastStatus_ = script.status.value_or(script.outcome == FetchOutcome::Completed ? FetchStatus::Success
                                                                                   : FetchStatus::Failure);
    lastFetchTime_ = script.fetchTime;
    // Without success, values still waiting from an earlier fetch stay in place.
    if (lastStatus_ == FetchStatus::Success) fetched_ = script.values;
}

void RemoteConfigStandIn::Activate(ActivateDone done) {
    log_.Record(ActivateRequested{});
    poster_.Post([this, done = std::move(done)] {
        // Read before FinishActivation empties `fetched_`; afterwards it would always be false.
        bool activated = fetched_.has_value();
        FinishActivation();
        if (done) done(activated);
    });
}

void RemoteConfigStandIn::FinishActivation() {
    if (!fetched_) return;
    active_ = std::move(*fetched_);
    // A moved-from optional still holds a value, so without this reset a second activation would
    // report true.
    fetched_.reset();
}

FetchStatus RemoteConfigStandIn::LastFetchStatus() const {
    log_.Record(FetchStatusQueried{lastStatus_});
    return lastStatus_;
}

RemoteConfigService::Clock::time_point RemoteConfigStandIn::LastFetchTime() const {
    log_.Record(FetchTimeQueried{lastFetchTime_});
    return lastFetchTime_;
}

std::string RemoteConfigStandIn::GetString(const std::string& key) const {
    auto it = active_.find(key);
    std::string answer = it == active_.end() ? std::string() : it->second;
    log_.Record(ValueQueried{key, answer});
    return answer;
}

}  // namespace services
