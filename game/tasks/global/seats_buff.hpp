#pragma once

#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/tween/tween.hpp"
#include "game/level/z_task.hpp"

// Seats buffed: the bottle follows a press while play is on. The task keeps
// the base enable step, so it starts (and moves to its first camera view) at
// every switch-on; Complete(), wired from the cards, ends it once per start.
class SeatsBuff : public zTask {
public:
    engine::Ref<engine::GameObject> sprayBottle;
    engine::Ref<engine::GameObject> sprayParticles;
    engine::Ref<engine::AudioSource> sprayAudioSource;  // optional
    std::vector<engine::Ref<engine::GameObject>> soapSprites;
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;

    engine::Vector3 _mousePosition;
    engine::Tween _sprayTween;  // never set: stopping finds nothing to kill
    int scratchCounter = 0;
    float timeElapsed = 0.0f;
    bool isSpraying = false;
    bool isScratching = false;
    bool isActive = false;

    SeatsBuff();

    void StartTask(CarStage* stage) override;
    void Complete();

protected:
    void OnUpdate() override;

private:
    void StopSpraying();
};
