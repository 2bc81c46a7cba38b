#pragma once

#include <vector>

#include "engine/core/connection.hpp"
#include "game/core/eventon.hpp"

// Every payload announced on Eventon<T> while alive, in order.
template <class T>
struct Heard {
    std::vector<T> items;
    engine::Connection connection = Eventon<T>::EventStatic.Add(*this, &Heard::On);

    void On(T payload) { items.push_back(payload); }
};
