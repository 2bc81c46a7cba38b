#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"

namespace Tarsk {

// Plays its clips in turn on its own source while its object is on, on game
// time: a clip, its length, the next clip index, 0.5 s, and round again. Each
// enable and each StartLoopClips starts a loop (a loop started while one runs
// runs beside it, sharing `index`); a disable stops every loop and goes back
// to the first clip. The clips play directly on the source, not through the
// sound switch. Without a source or clips there is nothing to loop: one
// warning, no loop.
class PlayAudioSequece : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<engine::AudioClip> audioClips;
    int index = 0;  // the clip to play next

    PlayAudioSequece();

    void StartLoopClips();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Sequence Loop();

    bool warned_ = false;
};

}  // namespace Tarsk
