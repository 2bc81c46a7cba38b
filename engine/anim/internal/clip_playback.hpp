#pragma once

#include <vector>

#include "engine/anim/animation_clip.hpp"

namespace engine {
class GameObject;
}

namespace engine::detail {

// Calls the event's operation on the components of `object`; an event that
// none of them takes is authored wrong and is reported as a warning.
void SendEvent(GameObject& object, const AnimationEvent& event);

// The time line of one playing clip. An event fires once per pass through its
// time: on an advance from t0 to t1 the events with times in (t0, t1] fire,
// and the first advance after a start includes t0 = 0 itself, so an event at
// the very start fires too. A clip that does not loop stops at its length
// (an event exactly at the end fires; later ones never do); a looping clip
// passes each event's time once per cycle, however large the step.
class ClipPlayback {
public:
    void Start(const AnimationClip& clip);
    void Clear() { active_ = false; }

    // Advances by `seconds` (nothing for zero or less) and lists the events
    // passed, in the order they were passed.
    void Advance(double seconds, std::vector<AnimationEvent>& passed);

    bool active() const { return active_; }
    const AnimationClip& clip() const { return clip_; }
    // Seconds into the clip: wrapped for a looping clip, at most the length otherwise.
    double time() const;
    // Seconds since the start, not wrapped.
    double elapsed() const { return elapsed_; }
    // A clip that does not loop has reached its end.
    bool finished() const;

private:
    AnimationClip clip_;
    double elapsed_ = 0.0;
    bool active_ = false;
    bool fresh_ = false;
};

}  // namespace engine::detail
