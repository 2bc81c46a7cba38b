/*
 * Advances a saved day counter at most once per local date and records which calendar entries were
 * taken. Init builds a record dated today, lets a stored one replace it, then tries the advance.
 * UpDay and Reward both finish through Save, which writes the record and reads it straight back,
 * so `data` follows what the store answers.
 */
#include "game/economy/check_in_reward_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/platform/wall_clock.hpp"
#include "engine/storage/prefs.hpp"
#include "game/core/eventon.hpp"
#include "game/core/singleton.hpp"
#include "game/core/xml_prefs.hpp"
#include "game/economy/saturating.hpp"

namespace {

TimeOfYear Today() {
    const engine::DateTime now = engine::WallClock::LocalNow();
    return {now.Day(), now.Month(), now.Year()};
}

CheckInRewardData FreshRecord() {
    CheckInRewardData fresh;
    // Today's date keeps the UpDay in Init from advancing a brand-new record, whose counter stays
    // at 0.
    fresh.time = Today();
    return fresh;
}

}  // namespace

CheckInRewardManager* CheckInRewardManager::Instance() {
    return FindSceneManager(mInstance);
}

void CheckInRewardManager::Init() {
    data = FreshRecord();
    Load();
    UpDay(1, true);
}

void CheckInRewardManager::Load() {
    // Get answers a missing key with a record dated 0/0/0, which UpDay would take for an old date;
    // the check keeps the fresh record instead.
    if (engine::Prefs::HasKey(prefKey)) data = XmlPrefs::Get<CheckInRewardData>(prefKey);
}

void CheckInRewardManager::Save() {
    XmlPrefs::Set(prefKey, *data);
    Load();
}

void CheckInRewardManager::UpDay(int value, bool isLoop) {
    if (!data) return;
    const TimeOfYear today = Today();
    if (!(data->time < today)) return;
    data->day = AddSaturated(data->day, value);
    // With maxDay 8, day 6 moves to 7, while day 7 reaches 8 and wraps to 1.
    if (data->day >= maxDay) {
        if (!isLoop) return;
        data->day = 1;
    }
    data->time = today;
    Save();
}

bool CheckInRewardManager::IsEntry(int index, const char* operation) const {
    if (index >= 0 && index < GetRewardCount()) return true;
    engine::Log::Warning(std::string("CheckInRewardManager::") + operation + ": no entry " +
                         std::to_string(index) + " in a calendar of " + std::to_string(rewards.size()));
    return false;
}

void CheckInRewardManager::Reward(int index) {
    if (!data || !IsEntry(index, "Reward") || IsRewarded(index)) return;
    // The entry's day is stored, not its index, so entries that share a day all count as taken
    // together.
    data->checkeds.push_back(rewards[static_cast<std::size_t>(index)].day);
    Save();
    Eventon<bool>::Trigger(true);
}

bool CheckInRewardManager::IsRewarded(int index) const {
    if (!IsEntry(index, "IsRewarded") || !data) return false;
    const int day = rewards[static_cast<std::size_t>(index)].day;
    return std::find(data->checkeds.begin(), data->checkeds.end(), day) != data->checkeds.end();
}

int CheckInRewardManager::GetRewardCount() const {
    return static_cast<int>(rewards.size());
}

CheckInReward* CheckInRewardManager::GetReward(int index) {
    return IsEntry(index, "GetReward") ? &rewards[static_cast<std::size_t>(index)] : nullptr;
}

CheckInRewardData CheckInRewardManager::GetData() const {
    return data ? *data : FreshRecord();
}
