#pragma once

#include <string>

#include "engine/platform/date_time.hpp"

// Day of the year of a local date, 1 to 366.
int DayOfYear(const engine::DateTime& local);
// The same for today in local time.
int TodayOfYear();

// Where the rewarded clicks of a day of the year are counted: "rewardClick_day{0}".
std::string RewardClickKey(int dayOfYear);
// The same for the day holding `local`, and for today in local time.
std::string RewardClickKey(const engine::DateTime& local);
std::string TodayRewardClickKey();

// Deletes the counts of every day of the year but `today`: a day reuses its key
// a year later, and must then start from 0, not from last year's count.
void DeleteOtherDaysRewardClicks(int today);
