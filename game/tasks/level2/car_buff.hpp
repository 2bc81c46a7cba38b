#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "game/level/z_task.hpp"
#include "game/tasks/global/tool_follower.hpp"

namespace Quillon::Velvane::Level2 {

// The car buffed with a water gun that follows the finger while pressed with
// play on, its particles showing exactly then. The gun shows at every enable
// but follows only once StartTask (the first update) has made the task
// active, so after a switch-off and on it stays still until something starts
// the task again. SetMudPart stops the gun without ending the task;
// ChangeTask and CompleteTask end it through onStageCompleted.
class CarBuff : public zTask {
public:
    engine::Ref<engine::GameObject> waterGun;
    engine::Ref<engine::GameObject> waterParticles;
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;
    engine::Vector3 _mousePosition;
    bool _isTaskActive = false;
    int _currentMudPart = 0;

    CarBuff();

    void StartTask(CarStage* stage) override;
    void WaterGunParticlesToggle(bool value);
    void WaterGunToggle(bool value);
    void SetMudPart(int partID);
    // Ends the task `delay` seconds of game time later, by a call by name that
    // outlives a switch-off; 0 or less ends it at once.
    void ChangeTask(float delay);
    void CompleteTask();

protected:
    // Replaces the base enable step: no start and no camera move on switch-on.
    void OnEnabled() override;
    void OnUpdate() override;

private:
    TaskSupport::ToolFollower follower_{"CarBuff", TaskSupport::PressTest::Pressed};
};

}  // namespace Quillon::Velvane::Level2
