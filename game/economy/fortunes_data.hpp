#pragma once

#include <string_view>

#include "engine/render/sprite.hpp"

// One authored wheel entry; never stored.
struct FortunesRewards {
    engine::Sprite sprPreview;
    float rate = 0.0f;  // the entry's weight: its draw is uniform in [0, rate]
    int value = 0;      // the amount won
};

// The stored state of the wheel.
struct FortunesData {
    int turn = 0;
    float second = 0.0f;  // left on the reset countdown; 0 while none runs

    static constexpr std::string_view kRecordName = "FortunesData";
    template <class V>
    void Describe(V& v) {
        v("turn", turn);
        v("second", second);
    }
};

// The wheel's marker, stored by its world position.
struct BoderPosition {
    float xPosition = 0.0f;
    float yPosition = 0.0f;
    float zPosition = 0.0f;

    static constexpr std::string_view kRecordName = "BoderPosition";
    template <class V>
    void Describe(V& v) {
        v("xPosition", xPosition);
        v("yPosition", yPosition);
        v("zPosition", zPosition);
    }
};
