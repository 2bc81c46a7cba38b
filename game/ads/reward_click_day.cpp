#include "game/ads/reward_click_day.hpp"

#include "engine/platform/wall_clock.hpp"

namespace {

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

int DayOfYear(const engine::DateTime& local) {
    static constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int month = local.Month();
    int day = kDaysBeforeMonth[month - 1] + local.Day();
    if (month > 2 && IsLeapYear(local.Year())) ++day;
    return day;
}

std::string RewardClickKey(const engine::DateTime& local) {
    return "rewardClick_day" + std::to_string(DayOfYear(local));
}

std::string TodayRewardClickKey() {
    return RewardClickKey(engine::WallClock::LocalNow());
}
