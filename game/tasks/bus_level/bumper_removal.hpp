#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "game/level/z_task.hpp"

namespace Quillon::Velvane::BusLevel {

// The bus's front: the authored wiring swaps the parts; the task resets
// which of them show when it starts, plays each swap's clip on its own
// source `breakingBonetSfx` and moves to the next camera view at once. It
// reports no progress and never ends itself.
class BumperRemoval : public zTask {
public:
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;  // for the authored wiring; never raised here
    engine::Ref<engine::GameObject> oldGrill;
    engine::Ref<engine::GameObject> bumperOld;
    engine::Ref<engine::GameObject> bumperNew;
    engine::Ref<engine::GameObject> headlightNew;
    engine::Ref<engine::GameObject> grillNew;
    engine::Ref<engine::AudioSource> breakingBonetSfx;
    engine::AudioClip tapesOut;
    engine::AudioClip bumperPlace;
    engine::AudioClip grilPlace;
    engine::AudioClip windScreenClip;

    void StartTask(CarStage* stage) override;
    void LoadStage();
    void PlaceLights();
    // false: the grill instead.
    void AdjustBumper(bool isBumper);
    void ReplaceGrill();

private:
    // Kept for the content that may name it; nothing starts it.
    engine::Sequence FadeOutTapes();
    void PlayOnSource(const engine::AudioClip& clip) const;
};

}  // namespace Quillon::Velvane::BusLevel
