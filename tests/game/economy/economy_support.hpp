#pragma once

#include <vector>

#include "engine/core/connection.hpp"
#include "game/core/eventon.hpp"
#include "game/economy/quest_data.hpp"

// Every payload announced on Eventon<T> while alive, in order.
template <class T>
struct Heard {
    std::vector<T> items;
    engine::Connection connection = Eventon<T>::EventStatic.Add(*this, &Heard::On);

    void On(T payload) { items.push_back(payload); }
};

// An authored quest paid in coins (RewardA).
inline QuestBase Quest(QuestKind kind, int first, int raise, int rewardFirst, int rewardRaise) {
    QuestBase base;
    base.kind = kind;
    base.first = first;
    base.raise = raise;
    base.reward = {RewardKind::RewardA, rewardFirst, rewardRaise};
    return base;
}
