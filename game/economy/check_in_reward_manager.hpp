#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "game/economy/check_in_reward.hpp"

// The daily check-in calendar: a day counter that moves on once per calendar
// day, the authored entries (each tied to a day) and the days whose entry was
// taken, all in one record stored as XML under "CheckInRewardManager".
//
// Every enable starts from a fresh record dated today, reads the stored one
// over it and advances the counter by one when today's local date is after
// the stored date; the counter runs 1 … maxDay − 1 and then back to 1. The
// advance stamps the record with today, so it happens at most once a day, and
// a clock set back advances nothing. Nothing is stored before the first save:
// a player who never takes an entry leaves no record.
//
// An entry counts as taken when its day is among the taken days, whatever
// order the entries were taken in. A stored text that is not this record
// leaves the manager without one: taking does nothing, and GetData answers a
// fresh record.
class CheckInRewardManager : public engine::Component {
public:
    // The cached manager, or the first one on an active object of the current scene.
    static CheckInRewardManager* Instance();

    // Authored: the counter wraps to 1 when it would reach this.
    int maxDay = 0;
    // Authored: the calendar.
    std::vector<CheckInReward> rewards;

    // Takes entry `index` once: its day joins the taken days, the record is
    // saved and Eventon<bool>(true) is raised.
    void Reward(int index);
    bool IsRewarded(int index) const;
    int GetRewardCount() const;
    // The authored entry itself (changing it changes the calendar); none for
    // an index out of range.
    CheckInReward* GetReward(int index);
    CheckInRewardData GetData() const;

protected:
    void OnEnabled() override { Init(); }

private:
    void Init();
    void Load();
    void Save();
    void UpDay(int value, bool isLoop);
    // Warns, naming `operation`, when `index` is no entry of the calendar.
    bool IsEntry(int index, const char* operation) const;

    static inline engine::Ref<CheckInRewardManager> mInstance;
    std::string prefKey = "CheckInRewardManager";
    std::optional<CheckInRewardData> data;
};
