#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "game/level/z_task.hpp"

// The closing task of a first-model vehicle: confetti, the horn, the engine
// starting and idling, then LevelManager::LoadNextStage directly (not through
// the stage, so the stage's own last-task steps do not run). Authored wiring
// starts it with EndTask; every call runs a sequence of its own, so two calls
// finish the stage twice.
//
// Game time: 1 s of confetti, the horn clip's length, the engine-start clip's
// length, 2.5 s of idling. The clips play on the task's own sources and only
// while the sound switch (read at each step) is on; the waits are the same
// either way. A missing source takes no time. Switching the task off cancels
// the sequence.
//
// Shared by RewardedAtBusEnd and RewardedAtCarEnd, which differ only in name.
class EndOfVehicleTask : public zTask {
public:
    static constexpr float kConfettiSeconds = 1.0f;
    static constexpr float kIdleSeconds = 2.5f;

    engine::Ref<engine::AudioSource> carStart;          // optional
    engine::Ref<engine::AudioSource> carIdle;           // optional
    engine::Ref<engine::AudioSource> carHorn;           // optional
    engine::Ref<engine::GameObject> confettiParticles;  // optional
    // Cleared at every enable; nothing else uses it.
    bool contClicked = false;

    void EndTask();

protected:
    EndOfVehicleTask() = default;

    // Replaces the base enable step: switching on neither starts the task nor
    // moves the cameras (the base first-update step still starts it).
    void OnEnabled() override;
    void OnDisabled() override;

private:
    engine::Sequence EndSequence();
};
