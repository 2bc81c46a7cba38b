#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "game/level/z_task.hpp"
#include "game/tools/z_tool.hpp"

// Foam rinsed off with a water gun that follows the finger by itself; the
// stream shows exactly while the gun is on and pressed with play on. There is
// no active flag: switching the gun off stops the stream. CompleteTask(),
// wired from the foam card, ends the task and asks the stage for the next one
// itself, whatever onStageCompleted leads to.
class FoamRinsing : public zTask {
public:
    engine::Ref<zTool> waterGun;                     // optional
    engine::Ref<engine::GameObject> waterParticles;  // optional
    engine::Sprite rustedFixed;
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;

    FoamRinsing();

    void StartTask(CarStage* stage) override;
    void WaterGunToggle(bool value);
    void WaterGunParticlesToggle(bool value);
    void CompleteTask();

protected:
    // Replaces the base enable step: switching on neither starts the task nor
    // moves the cameras.
    void OnEnabled() override;
    void OnUpdate() override;
};
