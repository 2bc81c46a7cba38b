#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "game/level/z_task.hpp"

// The bus painted with a cannon that follows a press once armed
// (ActivePaintJob). PaintJobComplete ends the task and switches its object
// off half a second later.
class PaintJobBus : public zTask {
public:
    engine::Ref<engine::GameObject> paintCannon;
    engine::Ref<engine::GameObject> paintFX;
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;

    engine::Vector3 _mousePosition;
    bool isReady = false;  // the cannon is armed

    static constexpr double kSwitchOffDelay = 0.5;

    PaintJobBus();

    // Raises onStageStarted only: the task has nothing else to prepare.
    void StartTask(CarStage* stage) override;
    void ActivePaintJob();
    void PaintJobComplete();
    // Switches the task's own object off.
    void Complete();

protected:
    // Replaces the base enable step.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;
};
