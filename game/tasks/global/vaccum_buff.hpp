#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "game/level/z_task.hpp"
#include "game/tasks/global/tool_follower.hpp"

// Vacuumed and buffed with a tool (held in `waterGun`) that follows the finger
// while pressed with play on, its stream showing exactly then. The pointer
// goes into the camera with `zValue` as its depth; the tool stays on z 0.
// Complete() and Next() end one pass; LoadTaskWIthDelay() starts the next
// pass 0.5 s later unless the task is switched off first.
//
// The task keeps the base enable step, so it starts at every switch-on and
// again at its first update, without the base start step.
class VaccumBuff : public zTask {
public:
    engine::Ref<engine::GameObject> waterGun;        // optional
    engine::Ref<engine::GameObject> waterParticles;  // optional
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;
    float zValue = 0.0f;
    engine::Vector3 _mousePosition;  // the last pointer position, with zValue as depth
    bool _isTaskActive = false;

    static constexpr float kRestartDelay = 0.5f;

    VaccumBuff();

    void StartTask(CarStage* stage) override;
    void WaterGunToggle(bool value);
    void WaterGunParticlesToggle(bool value);
    void Complete();
    void Next();
    void LoadTaskWIthDelay();

protected:
    void OnUpdate() override;

private:
    TaskSupport::ToolFollower follower_{"VaccumBuff", TaskSupport::PressTest::Pressed};
};
