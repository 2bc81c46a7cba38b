#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/remote_config/remote_config_calls.hpp"
#include "services/remote_config/remote_config_service.hpp"
#include "services/support/call_log.hpp"
#include "services/support/main_loop_poster.hpp"

namespace services {

// How the next fetches end. The fetched values arrive only when the resulting last fetch status
// is Success; they take effect when activated.
struct FetchScript {
    FetchOutcome outcome = FetchOutcome::Completed;
    // nullopt: Success for a completed fetch, Failure for a faulted or cancelled one.
    std::optional<FetchStatus> status = std::nullopt;
    double answerAfterSeconds = 0.0;  // real time from the fetch to its answer
    std::map<std::string, std::string> values = {};
    RemoteConfigService::Clock::time_point fetchTime{};  // what LastFetchTime answers afterwards
};

// Until a fetch has ended, and while one is under way, the last fetch status is Pending.
class RemoteConfigStandIn final : public RemoteConfigService {
public:
    explicit RemoteConfigStandIn(engine::MainThreadQueue& queue) : poster_(queue) {}

    void Fetch(double cacheAgeSeconds, FetchDone done) override;
    void Activate(ActivateDone done) override;
    FetchStatus LastFetchStatus() const override;
    Clock::time_point LastFetchTime() const override;
    std::string GetString(const std::string& key) const override;

    void SetFetchScript(FetchScript script) { fetchScript_ = std::move(script); }

    const std::vector<RemoteConfigCall>& Calls() const { return log_.All(); }
    std::vector<RemoteConfigCall> Commands() const { return log_.Commands(); }
    void ClearCalls() { log_.Clear(); }

private:
    void FinishFetch(const FetchScript& script);
    void FinishActivation();

    MainLoopPoster poster_;
    mutable CallLog<RemoteConfigCall> log_;
    FetchScript fetchScript_;
    FetchStatus lastStatus_ = FetchStatus::Pending;
    Clock::time_point lastFetchTime_{};
    std::optional<std::map<std::string, std::string>> fetched_;  // waiting for activation
    std::map<std::string, std::string> active_;
};

}  // namespace services
