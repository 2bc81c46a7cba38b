/*
 * Turns play requests into log records and keeps just enough state to say whether a source is
 * still playing. Play stores the start time and clip length, and isPlaying compares them with the
 * scene's unscaled time when asked, so no per-frame update is needed.
 */
#include "engine/audio/audio_source.hpp"

#include <string>

#include "engine/audio/audio_log.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/math/mathf.hpp"

namespace engine {

void AudioSource::SetVolume(float volume) {
    volume_ = Mathf::Clamp01(volume);
}

double AudioSource::Now() const {
    Scene* s = scene();
    return s ? s->clock().unscaledTime : 0.0;
}

bool AudioSource::CanPlay(const char* what) const {
    if (isActiveAndEnabled()) return true;
    Log::Warning(std::string("AudioSource::") + what + ": \"" + gameObject().name() +
                 "\" is inactive or disabled; nothing was played");
    return false;
}

void AudioSource::Play() {
    // The clip is tested first, so a source without one returns silently, with no warning.
    if (!clip_ || !CanPlay("Play")) return;
    playing_ = true;
    startedAt_ = Now();
    // The length is kept apart from the clip, so a later SetClip does not change how long the
    // current sound lasts.
    playingLength_ = clip_.length();
    AudioLog::Of(*scene()).Record({AudioPlay::Kind::Play, clip_.name(), gameObject().name(), volume_, mute_,
                                   loop_, transform().position(), startedAt_});
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!clip || !CanPlay("PlayOneShot")) return;
    // Logs the product of both volumes, 0.5 scaled by 0.5 giving 0.25, and leaves the playing
    // state untouched.
    AudioLog::Of(*scene()).Record({AudioPlay::Kind::OneShot, clip.name(), gameObject().name(),
                                   volume_ * volumeScale, mute_, false, transform().position(), Now()});
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    // Looping is read at the time of the question: once it is switched off, the original start
    // time decides again.
    if (loop_) return true;
    return Now() - startedAt_ < static_cast<double>(playingLength_);
}

void AudioSource::PlayClipAtPoint(const AudioClip& clip, const Vector3& position, float volume) {
    Scene* s = Scene::Current();
    // Without a current scene there is no log to write to, and the call does nothing.
    if (!clip || !s) return;
    AudioLog::Of(*s).Record(
        {AudioPlay::Kind::AtPoint, clip.name(), "", volume, false, false, position, s->clock().unscaledTime});
}

}  // namespace engine
