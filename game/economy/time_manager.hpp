#pragma once

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/platform/date_time.hpp"
#include "game/economy/check_in_reward.hpp"

struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;

    static constexpr std::string_view kRecordName = "TimeOfDay";
    template <class V>
    void Describe(V& v) {
        v("hour", hour);
        v("minute", minute);
        v("second", second);
    }
};

struct TimeData {
    TimeOfDay timeOfDay;
    TimeOfYear timeOfYear;

    static constexpr std::string_view kRecordName = "TimeData";
    template <class V>
    void Describe(V& v) {
        v("timeOfDay", timeOfDay);
        v("timeOfYear", timeOfYear);
    }
};

// The game's time scale, and time differences for countdown displays.
class TimeManager : public engine::Component {
public:
    static TimeManager* Instance();

    // Sets the game's time scale (from the next frame).
    void Scale(float value);
    // What is left of the day of `time`, read in its own offset: {23 − hour,
    // 59 − minute, 59 − second}.
    TimeOfDay GetRange(const engine::DateTime& time) const;
    // `time` − now, field by field in the device's offset, each field on its
    // own with nothing borrowed between them, so a field may be negative;
    // their weighted sum is the true span.
    TimeData GetTimeRange(const engine::DateTime& time) const;

private:
    static inline engine::Ref<TimeManager> mInstance;
};
