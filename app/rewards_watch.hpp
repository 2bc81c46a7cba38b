#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace app {

// What a player sees of the daily rewards: a calendar entry taken and what it
// was worth, and each prize the wheel stops on with the turns left after it.
class RewardsWatch {
public:
    using Say = std::function<void(const std::string&)>;

    explicit RewardsWatch(Say say) : say_(std::move(say)) {}

    void AfterFrame();

private:
    void WatchCalendar();
    void WatchWheel();

    Say say_;
    bool calendarSeen_ = false;
    std::size_t taken_ = 0;
    bool wheelSeen_ = false;
    int turns_ = 0;
};

}  // namespace app
