#pragma once

#include <string_view>

#include "game/rewards/sprites_type.hpp"

// One chosen part variant of the running vehicle.
struct CarReward {
    SpritesType spritesType = SpritesType::tyres;
    int id = 0;

    static constexpr std::string_view kRecordName = "CarReward";
    template <class V>
    void Describe(V& v) {
        v("spritesType", spritesType);
        v("id", id);
    }
};
