#pragma once

// Plays named states, each a clip with a length and timed events, and sends the
// events to the components of its own object by operation name.
//
//   auto& anim = object.AddComponent<engine::Animator>();
//   anim.AddState({"tyreOut", 1.5f, false, {{0.5f, "PullTyreOut"}}});
//   anim.Play("tyreOut");   // from its start; playing it again restarts it
//
// Playing an unknown state logs a warning and changes nothing, as does playing
// on an animator that is not active and enabled. Becoming active and enabled
// starts the default state (when one is set) from its beginning, so switching
// the object off and on resets it. Time runs on the game clock, in the frame's
// animator stage.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/internal/clip_playback.hpp"
#include "engine/core/component.hpp"

namespace engine {

class Animator : public Component {
public:
    // A later state of the same name replaces the earlier one.
    void AddState(AnimationClip state);
    void SetDefaultState(std::string name) { defaultState_ = std::move(name); }
    const std::string& defaultState() const { return defaultState_; }
    bool HasState(std::string_view name) const { return Find(name) != nullptr; }
    // The length of the state's clip, or 0 when there is no such state.
    float GetClipLength(std::string_view name) const;

    void Play(std::string_view state);

    // Empty while no state plays.
    const std::string& currentState() const;
    bool IsInState(std::string_view name) const { return playback_.active() && currentState() == name; }
    // Seconds into the current state (wrapped when it loops) and that over its length.
    float currentTime() const { return static_cast<float>(playback_.time()); }
    float normalizedTime() const;
    // The current state has reached its end (never for a looping state).
    bool IsStateFinished() const { return playback_.finished(); }

protected:
    void OnEnabled() override;

private:
    friend class AnimatorSystem;
    void Advance(double seconds);
    const AnimationClip* Find(std::string_view name) const;
    void Start(const AnimationClip& state);

    std::vector<AnimationClip> states_;
    std::string defaultState_;
    detail::ClipPlayback playback_;
    unsigned generation_ = 0;  // changes with every start, so events of an old pass stop
    bool enlisted_ = false;
};

}  // namespace engine
