#pragma once

#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/connection.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/tween/tween.hpp"
#include "game/level/z_task.hpp"
#include "game/tools/z_tool.hpp"

// Floor mats soaped: the bottle's handle squeezes while the tool is in use.
// Each cleaned soap card (OnSoapCleaned, wired from the cards) reports its
// share of `soapSprites`; the last one shows every soap sprite and ends the
// task through onStageCompleted.
//
// The task never runs the base start step, so it reports to a stage only when
// the base's first update found one for it (a progress task); otherwise the
// reports are dropped and the completion still comes.
class MatsSoap : public zTask {
public:
    engine::Ref<engine::GameObject> sprayBottle;  // carries the zTool
    engine::Ref<engine::GameObject> sprayHandle;
    engine::Ref<engine::GameObject> sprayParticles;
    engine::Ref<engine::AudioSource> sprayAudioSource;         // optional
    std::vector<engine::Ref<engine::GameObject>> soapSprites;  // one per soap card
    bool showIntAd = false;
    bool isRight = false;
    engine::Vector3 _mousePosition;
    float sfxDuration = 0.0f;
    engine::Hook<> onStageCompleted;

    engine::Tween _sprayTween;  // the last handle tween
    int scratchCounter = 0;
    float timeElapsed = 0.0f;
    engine::Ref<CarStage> currentStage;
    bool isActive = false;
    engine::Ref<zTool> spray;  // taken from sprayBottle at every enable

    MatsSoap();

    void StartTask(CarStage* stage) override;
    void OnSoapCleaned();
    void Complete();

protected:
    // Replaces the base enable step.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ResetSoap();
    void StartSpraying();
    void StopSpraying();

    engine::Connection toolUsed_;
    engine::Connection toolUsedEnd_;
    // The handle is on its way back to rest (or there) since the last use.
    bool easingBack_ = false;
};
