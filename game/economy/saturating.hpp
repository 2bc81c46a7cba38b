#pragma once

#include <algorithm>
#include <climits>

// The economy's counters add amounts that content or the player's play
// supply, with no bound: `value` + `amount` taken wide and held at the int
// range, where the int sum would overflow (undefined) and wrap a full wallet
// to a debt.
inline int AddSaturated(int value, long long amount) {
    return static_cast<int>(std::clamp(static_cast<long long>(value) + amount,
                                       static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}
