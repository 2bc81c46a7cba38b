#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"
#include "game/level/z_task.hpp"
#include "game/tasks/global/tool_follower.hpp"

namespace Quillon::Velvane::BusLevel {

// The bus foamed with a cannon that follows the finger while pressed with play
// on, its particles showing exactly then. The cannon arms 0.75 s of game time
// after every enable, whatever the task's start; Complete(), wired from the
// foam card, disarms it and ends the task through onStageCompleted.
class FoamCleaning : public zTask {
public:
    engine::Ref<engine::GameObject> foamCannon;
    engine::Ref<engine::GameObject> foamCannonParticle;
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;
    engine::Vector3 _mousePosition;
    bool _isActive = false;
    engine::Ref<engine::Camera> _mainCamera;  // taken at enable

    static constexpr float kArmingDelay = 0.75f;

    FoamCleaning();

    void StartTask(CarStage* stage) override;
    void Complete();

protected:
    // Replaces the base enable step: no start and no camera move on switch-on.
    void OnEnabled() override;
    void OnUpdate() override;

private:
    TaskSupport::ToolFollower follower_{"FoamCleaning", TaskSupport::PressTest::Pressed};
};

}  // namespace Quillon::Velvane::BusLevel
