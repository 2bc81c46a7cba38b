#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/math/vector3.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/z_task.hpp"
#include "game/tasks/global/tool_follower.hpp"

namespace Quillon::Velvane::BusLevel {

// The bus's sides buffed with a machine that follows the finger while pressed
// with play on, its particles showing exactly then. The machine shows at
// every enable but follows only once StartTask has made the task active.
// SetMudPart(0) ends the task and asks the stage for the next one.
// ChangeTask stops the machine, and ends the task after its delay only when
// StartTask was given a stage, which the base start step never does.
class BusSideBuff : public zTask {
public:
    engine::Ref<engine::GameObject> buffMachine;
    engine::Ref<engine::GameObject> buffParticles;
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;
    engine::Vector3 _mousePosition;
    bool _isTaskActive = false;
    engine::Ref<CarStage> _currentStage;  // as StartTask was given it, possibly none

    BusSideBuff();

    void StartTask(CarStage* stage) override;
    void WaterGunParticlesToggle(bool value);
    void WaterGunToggle(bool value);
    void SetMudPart(int partID);
    void ChangeTask(float delay);

protected:
    // Replaces the base enable step: no start and no camera move on switch-on.
    void OnEnabled() override;
    void OnUpdate() override;

private:
    engine::Sequence ChangeTaskWithDelay(float delay);

    TaskSupport::ToolFollower follower_{"BusSideBuff", TaskSupport::PressTest::Pressed};
};

}  // namespace Quillon::Velvane::BusLevel
