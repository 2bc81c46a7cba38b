/*
 * Builds clip handles over shared immutable data, with an empty name and zero length standing in
 * when a handle has none.
 */
#include "engine/audio/audio_clip.hpp"

namespace engine {

AudioClip AudioClip::Create(std::string name, float lengthSeconds) {
    AudioClip c;
    // The comparison also turns a NaN length into 0.
    c.data_ =
        std::make_shared<const Data>(Data{std::move(name), lengthSeconds > 0.0f ? lengthSeconds : 0.0f});
    return c;
}

const std::string& AudioClip::name() const {
    static const std::string none;
    return data_ ? data_->name : none;
}

float AudioClip::length() const {
    return data_ ? data_->length : 0.0f;
}

}  // namespace engine
