#pragma once

#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "game/level/z_task.hpp"

// Seats soaped: the bottle follows the held button while play is on, and the
// particles and the sound start once per press. Complete(), wired from the
// cards, ends the task on every call.
class SeatsSoap : public zTask {
public:
    engine::Ref<engine::GameObject> sprayBottle;  // optional
    engine::Ref<engine::GameObject> sprayParticles;
    engine::Ref<engine::AudioSource> sprayAudioSource;         // optional
    std::vector<engine::Ref<engine::GameObject>> soapSprites;  // empty entries are skipped
    engine::Hook<> onStageCompleted;

    engine::Vector3 _mousePosition;
    int scratchCounter = 0;
    float timeElapsed = 0.0f;
    bool isActive = true;

    SeatsSoap();

    void StartTask(CarStage* stage) override;
    void Complete();

protected:
    // Replaces the base enable step.
    void OnEnabled() override;
    void OnUpdate() override;
};
