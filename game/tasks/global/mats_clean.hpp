#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/connection.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "game/level/z_task.hpp"
#include "game/tools/scratch_controller.hpp"
#include "game/tools/z_tool.hpp"

// Floor mats sprayed clean: the bottle follows the finger by itself, and each
// held use sprays a burst as long as the spray sound. Four cleaned cards
// (OnScratchRemoved, wired from the cards) end the task through
// onStageCompleted.
class MatsClean : public zTask {
public:
    engine::Ref<zTool> sprayBottle;
    engine::Ref<engine::GameObject> sprayParticles;     // optional
    engine::Ref<engine::AudioSource> sprayAudioSource;  // optional
    engine::Ref<ScratchController> liquidScratchController;
    bool showIntAd = false;
    engine::Hook<> onStageCompleted;
    engine::Hook<> onStageStarted;

    int scratchCounter = 0;
    float sfxDuration = 0.0f;  // length of the current burst
    float timeElapsed = 0.0f;  // since the burst began
    bool isSpraying = false;

    static constexpr int kCards = 4;

    MatsClean();

    void StartTask(CarStage* stage) override;
    void OnScratchRemoved();
    void Complete();

protected:
    // Replaces the base enable step: switching on neither starts the task nor
    // moves the cameras.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    void StartSpraying();
    void StopSpraying();

    engine::Connection toolUsed_;
    engine::Connection toolUsedEnd_;
};
