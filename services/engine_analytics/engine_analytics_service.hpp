#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace services {

// The engine's analytics keeps each value as the game gave it.
using EngineValue = std::variant<std::string, int, double>;
using EngineParameters = std::vector<std::pair<std::string, EngineValue>>;

struct ServicesStartResult {
    bool succeeded = true;
    std::string error = {};  // why the start failed

    bool operator==(const ServicesStartResult&) const = default;
};

class EngineAnalyticsService {
public:
    using StartDone = std::function<void(const ServicesStartResult&)>;

    virtual ~EngineAnalyticsService() = default;

    // Starts the engine's services; `done` runs on the main loop.
    virtual void StartServices(StartDone done) = 0;
    virtual void StartDataCollection() = 0;
    virtual void RecordEvent(const std::string& name, const EngineParameters& parameters) = 0;
};

}  // namespace services
