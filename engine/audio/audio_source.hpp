#pragma once

// A sound emitter on an object. Play starts the source's clip from the start;
// the source then reports isPlaying until the clip's length has passed in real
// time (a looping source until stopped). One-shots play a clip over whatever
// the source plays and leave isPlaying alone. Muting silences without
// stopping. A source that stops being active and enabled stops playing, and
// a play asked of such a source is refused with a warning, as nothing could
// sound. Every accepted play is recorded in the scene's AudioLog.

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

class AudioSource : public Component {
public:
    const AudioClip& clip() const { return clip_; }
    void SetClip(AudioClip clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    void SetLoop(bool on) { loop_ = on; }
    bool mute() const { return mute_; }
    void SetMute(bool on) { mute_ = on; }

    // Without a clip there is nothing to play and nothing is recorded.
    void Play();
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    void Stop() { playing_ = false; }
    bool isPlaying() const;

    // A one-shot at a world point, not tied to any object (it outlives them).
    static void PlayClipAtPoint(const AudioClip& clip, const Vector3& position, float volume = 1.0f);

protected:
    void OnDisabled() override { playing_ = false; }

private:
    bool CanPlay(const char* what) const;
    double Now() const;

    AudioClip clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    bool playing_ = false;
    double startedAt_ = 0.0;
    float playingLength_ = 0.0f;
};

}  // namespace engine
