/*
 * Keeps the running time of one clip and works out which events a step passes. Start takes a
 * sorted copy and resets the time; Advance then moves the time on and appends the passed events to
 * the caller's list without calling anything. Sending them is a separate step through SendEvent.
 */
#include "engine/anim/internal/clip_playback.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"

namespace engine::detail {

void SendEvent(GameObject& object, const AnimationEvent& event) {
    if (object.CallOperation(event.function, event.argument)) return;
    Log::Warning("animation event \"" + event.function + "\" has no receiver on \"" + object.name() + "\"");
}

void ClipPlayback::Start(const AnimationClip& clip) {
    // With its own copy, the playback is unaffected when the owner replaces or reorders its clips.
    clip_ = clip;
    // The stable sort keeps events of equal time in the order they were listed.
    std::stable_sort(clip_.events.begin(), clip_.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    elapsed_ = 0.0;
    active_ = true;
    fresh_ = true;
}

bool ClipPlayback::finished() const {
    // A looping clip with no length cannot cycle, so it counts as one that ends.
    return active_ && !(clip_.loop && clip_.length > 0.0f) && elapsed_ >= clip_.length;
}

double ClipPlayback::time() const {
    const double length = clip_.length;
    if (clip_.loop && length > 0.0) return std::fmod(elapsed_, length);
    return std::min(elapsed_, length);
}

void ClipPlayback::Advance(double seconds, std::vector<AnimationEvent>& passed) {
    // The negated comparison also turns away NaN.
    if (!active_ || !(seconds > 0.0) || finished()) return;
    const double from = elapsed_;
    const double length = clip_.length;
    const bool includeFrom = fresh_;
    fresh_ = false;
    auto inWindow = [&](double at, double to) { return (includeFrom ? at >= from : at > from) && at <= to; };

    if (!clip_.loop || length <= 0.0) {
        // In a 1 s clip at 0.9, a step of 0.3 is cut to the window from 0.9 to 1.0.
        const double to = std::min(from + seconds, length);
        for (const AnimationEvent& e : clip_.events)
            if (inWindow(e.time, to)) passed.push_back(e);
        elapsed_ = to;
        return;
    }
    const double to = from + seconds;
    const auto firstCycle = static_cast<long long>(std::floor(from / length));
    const auto lastCycle = static_cast<long long>(std::floor(to / length));
    // Elapsed time stays unwrapped, so each cycle shifts the event times by k lengths. With length
    // 2 and a step from 1.5 to 4.5, cycles 0 to 2 are tried: an event at 0.5 lands on 0.5, 2.5 and
    // 4.5, and the last two fire.
    for (long long k = firstCycle; k <= lastCycle; ++k)
        for (const AnimationEvent& e : clip_.events)
            if (inWindow(static_cast<double>(k) * length + e.time, to)) passed.push_back(e);
    elapsed_ = to;
}

}  // namespace engine::detail
