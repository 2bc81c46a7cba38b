/*
 * Turns a local date into a day number and that number into the storage key of its click count, so
 * no date has to be stored beside the count.
 */
#include "game/ads/reward_click_day.hpp"

#include "engine/platform/wall_clock.hpp"
#include "engine/storage/prefs.hpp"

namespace {

constexpr int kDaysInLongestYear = 366;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

int DayOfYear(const engine::DateTime& local) {
    static constexpr int kDaysBeforeMonth[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    int month = local.Month();
    int day = kDaysBeforeMonth[month - 1] + local.Day();
    // The table assumes a 28-day February: 1 March is 59 + 1 = 60, and 61 in a leap year.
    if (month > 2 && IsLeapYear(local.Year())) ++day;
    return day;
}

int TodayOfYear() {
    return DayOfYear(engine::WallClock::LocalNow());
}

std::string RewardClickKey(int dayOfYear) {
    return "rewardClick_day" + std::to_string(dayOfYear);
}

std::string RewardClickKey(const engine::DateTime& local) {
    return RewardClickKey(DayOfYear(local));
}

std::string TodayRewardClickKey() {
    return RewardClickKey(TodayOfYear());
}

void DeleteOtherDaysRewardClicks(int today) {
    // Runs to 366 in every year, so a leap year's last day is cleared too.
    for (int day = 1; day <= kDaysInLongestYear; ++day)
        if (day != today) engine::Prefs::DeleteKey(RewardClickKey(day));
}
