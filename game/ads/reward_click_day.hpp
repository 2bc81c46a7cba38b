#pragma once

#include <string>

#include "engine/platform/date_time.hpp"

// Day of the year of a local date, 1 to 366.
int DayOfYear(const engine::DateTime& local);

// Where the rewarded clicks of the day holding `local` are counted: "rewardClick_day{0}".
// Keys of earlier days stay, so a day of the year reuses its key a year later.
std::string RewardClickKey(const engine::DateTime& local);
// The same for today in local time.
std::string TodayRewardClickKey();
