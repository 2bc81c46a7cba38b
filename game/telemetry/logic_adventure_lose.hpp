#pragma once

#include <string_view>

// A remote record kept for the configuration's shape; nothing reads or writes it.
struct logic_adventure_lose {
    int win_streak_adventure = 0;
    int number_moves_to_lose = 0;

    static constexpr std::string_view kRecordName = "logic_adventure_lose";
    template <class V>
    void Describe(V& v) {
        v("win_streak_adventure", win_streak_adventure);
        v("number_moves_to_lose", number_moves_to_lose);
    }
};
