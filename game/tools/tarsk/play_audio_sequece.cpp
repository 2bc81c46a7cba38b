/*
 * Plays a list of clips round and round in a coroutine that waits out each clip and then a short
 * gap. Enabling starts it, disabling stops it and rewinds, and the start can also be called by its
 * registered name.
 */
#include "game/tools/tarsk/play_audio_sequece.hpp"

#include "engine/core/log.hpp"

namespace Tarsk {

namespace {

constexpr double kBetweenClips = 0.5;

}  // namespace

PlayAudioSequece::PlayAudioSequece() {
    RegisterOperation("StartLoopClips", &PlayAudioSequece::StartLoopClips);
}

void PlayAudioSequece::OnEnabled() {
    StartLoopClips();
}

void PlayAudioSequece::OnDisabled() {
    StopAllSequences();
    index = 0;
}

void PlayAudioSequece::StartLoopClips() {
    if (!audioSource || audioClips.empty()) {
        if (!warned_)
            engine::Log::Warning("Tarsk::PlayAudioSequece \"" + gameObject().name() +
                                 "\": no audio source or no clips to play");
        warned_ = true;
        return;
    }
    StartSequence(Loop());
}

engine::Sequence PlayAudioSequece::Loop() {
    for (;;) {
        // Read again each round, because the source and the list can change during the waits.
        const std::size_t count = audioClips.size();
        if (!audioSource || count == 0) co_return;
        // If the list has shrunk to 2 clips, an index of 3 starts over at 0.
        if (index < 0 || index >= static_cast<int>(count)) index = 0;
        const engine::AudioClip clip = audioClips[static_cast<std::size_t>(index)];
        audioSource->PlayOneShot(clip);
        // An unset or zero-length clip skips this wait; the gap below still suspends the loop, so
        // it cannot spin without yielding.
        if (clip && clip.length() > 0.0f) co_await engine::Wait::Seconds(clip.length());
        // With 3 clips the index runs 0, 1, 2, 0.
        index = (index + 1) % static_cast<int>(count);
        co_await engine::Wait::Seconds(kBetweenClips);
    }
}

}  // namespace Tarsk
