#pragma once

// The simple legacy animation component: a set of clips, one of them the
// default, played by name. It plays the default clip whenever it becomes active
// and enabled while playAutomatically is on (the default). A clip plays until
// its length has passed in game time (a looping clip until stopped or replaced)
// and sends its events like an animator's. Disabling the component freezes it
// where it is: it neither advances nor fires until enabled again.

#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.hpp"
#include "engine/anim/internal/clip_playback.hpp"
#include "engine/core/component.hpp"

namespace engine {

class Animation : public Component {
public:
    // The first clip added becomes the default unless one is named. A later clip
    // of the same name replaces the earlier one.
    void AddClip(AnimationClip clip);
    bool HasClip(std::string_view name) const { return Find(name) != nullptr; }
    std::size_t clipCount() const { return clips_.size(); }
    // The default clip's name; empty without clips.
    const std::string& defaultClip() const { return defaultClip_; }
    void SetDefaultClip(std::string name) { defaultClip_ = std::move(name); }
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool on) { playAutomatically_ = on; }

    // Start from the beginning; false (with a warning) when there is no such
    // clip or the component is not active and enabled.
    bool Play();
    bool Play(std::string_view name);
    void Stop() { playback_.Clear(); }
    bool isPlaying() const { return playback_.active() && !playback_.finished(); }
    bool IsPlaying(std::string_view name) const { return isPlaying() && playback_.clip().name == name; }

protected:
    void OnEnabled() override;

private:
    friend class AnimatorSystem;
    void Advance(double seconds);
    const AnimationClip* Find(std::string_view name) const;

    std::vector<AnimationClip> clips_;
    std::string defaultClip_;
    bool playAutomatically_ = true;
    detail::ClipPlayback playback_;
    unsigned generation_ = 0;
    bool enlisted_ = false;
};

}  // namespace engine
