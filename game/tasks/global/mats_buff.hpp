#pragma once

#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "game/level/z_task.hpp"
#include "game/tools/scratch_controller.hpp"

// Floor mats buffed: the task polls the pointer itself, spraying from a press
// that begins while play is on until the release. Each cleaned buff card
// (OnBuffCleaned, wired from the cards) reports its share of `buffSprites`;
// the last shows the buffed sprites and ends the task once per enable or start.
class MatsBuff : public zTask {
public:
    engine::Ref<engine::GameObject> sprayBottle;
    engine::Ref<engine::GameObject> sprayParticles;
    engine::Ref<engine::AudioSource> sprayAudioSource;
    engine::Ref<ScratchController> liquidScratchController;
    std::vector<engine::Ref<engine::GameObject>> soapSprites;
    std::vector<engine::Ref<engine::GameObject>> buffSprites;  // one per buff card
    engine::Hook<> onStageCompleted;
    engine::Hook<> onStageStarted;

    engine::Vector3 _mousePosition;  // the pointer's world point this frame
    int scratchCounter = 0;
    float sfxDuration = 1.5f;
    float timeElapsed = 0.0f;
    bool isSpraying = false;
    bool isBuffing = false;
    bool isActive = false;
    // Never reset: a further card after the last still reports 1 or more.
    int countOnBuff = 0;

    MatsBuff();

    void StartTask(CarStage* stage) override;
    void OnBuffCleaned();
    void Complete();

protected:
    // Replaces the base enable step.
    void OnEnabled() override;
    void OnUpdate() override;

private:
    void ResetBuff();
    void StartSpraying();
    void StopSpraying();
};
