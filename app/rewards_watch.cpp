/*
 * Polls the calendar and the wheel after each frame and reports what changed through say_. Each
 * watcher compares the current state with what it kept from the frame before, and its first sight
 * of a manager only sets that baseline, so progress already there is not told as new.
 */
#include "app/rewards_watch.hpp"

#include "app/trace.hpp"
#include "game/economy/check_in_reward_manager.hpp"
#include "game/economy/fortune_manager.hpp"

namespace app {
namespace {

std::string Coins(int value) {
    return "(+" + Trace::Count(value, "coin", "coins") + ")";
}

}  // namespace

void RewardsWatch::AfterFrame() {
    WatchCalendar();
    WatchWheel();
}

void RewardsWatch::WatchCalendar() {
    CheckInRewardManager* calendar = CheckInRewardManager::Instance();
    if (!calendar) return;
    const CheckInRewardData data = calendar->GetData();
    const bool seen = calendarSeen_;
    calendarSeen_ = true;
    // Entries from taken_ on are new: with 2 told and 3 now checked, only index 2 is looked up by
    // its day.
    if (seen)
        for (std::size_t i = taken_; i < data.checkeds.size(); ++i)
            for (int entry = 0; entry < calendar->GetRewardCount(); ++entry)
                if (calendar->GetReward(entry)->day == data.checkeds[i]) {
                    say_("check-in: entry " + std::to_string(entry + 1) + " of " +
                         std::to_string(calendar->GetRewardCount()) + " taken " +
                         Coins(calendar->GetReward(entry)->value));
                    break;
                }
    taken_ = data.checkeds.size();
}

void RewardsWatch::WatchWheel() {
    const FortuneManager* wheel = FortuneManager::Instance();
    if (!wheel) return;
    const int turns = wheel->GetData().turn;
    // Only a fall in turns counts as a spin; a rise just moves the baseline.
    if (wheelSeen_ && turns < turns_) {
        const auto slot = static_cast<std::size_t>(wheel->GetNowIndex());
        // A slot outside the reward list is worth 0 here instead of being read.
        const int value = slot < wheel->rewards.size() ? wheel->rewards[slot].value : 0;
        say_("wheel: slot " + std::to_string(slot + 1) + " won " + Coins(value) + ", " +
             Trace::Count(turns, "turn", "turns") + " left");
    }
    wheelSeen_ = true;
    turns_ = turns;
}

}  // namespace app
