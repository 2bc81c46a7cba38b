#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "game/economy/fortunes_data.hpp"

// The fortune wheel's turns and its reset countdown, in one record stored as
// XML under "FortunesManager", and the weighted draw of the winning entry.
//
// A new installation starts with `playTurn` turns. Paying the last one starts
// a countdown of `resetMinute` × 60 seconds of real time (it runs at time
// scale 0 too), saved at every tick, that gives the turns back at its end; a
// launch resumes it from the stored seconds. One countdown runs at a time,
// whatever saves happen meanwhile. A stored count of seconds that is not a
// number (or infinite) starts the countdown afresh, with a warning.
//
// A stored text that is not this record leaves the manager without one: the
// operations that change it do nothing and GetData answers a fresh record.
class FortuneManager : public engine::Component {
public:
    static FortuneManager* Instance();

    int playTurn = 5;          // turns given by a reset
    float resetMinute = 5.0f;  // length of the countdown once the turns are spent
    // Authored: the wheel's entries, in slot order.
    std::vector<FortunesRewards> rewards;

    void AddTurn(int value);
    // Gives `playTurn` turns back at once and ends the countdown; raises
    // Eventon<bool>(true).
    void Reset();
    // Draws each entry's value uniformly in [0, rate]; the first largest draw
    // wins (all rates 0 give entry 0). Raises Eventon<bool>(true). Without
    // entries nothing is drawn and the last index stays.
    void FindReward();
    // Pays one turn for a finished spin; raises Eventon<bool>(false).
    void Reward();
    FortunesData GetData() const;
    int GetNowIndex() const { return index; }
    // The entry's rate; 0 (with a warning) for an index out of range.
    float GetPercent(int entry) const;

protected:
    void OnEnabled() override { Init(); }

private:
    void Init();
    void Load();
    void Save();
    void PayTurn(int value);
    engine::Sequence Cooldown(float time);

    static inline engine::Ref<FortuneManager> mInstance;
    std::string prefKey = "FortunesManager";
    std::optional<FortunesData> data;
    int index = 0;
    engine::SequenceHandle countdown_;
};
