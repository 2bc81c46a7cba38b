#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"
#include "game/level/z_task.hpp"
#include "game/tasks/global/tool_follower.hpp"

// Insects sprayed off the vehicle: the bottle follows the held button while
// play is on, and its collider (tagged "CollisionObject") knocks the insects
// down; each insect's InsectInfo reports its removal to checkForCompletion.
// The fourth one ends the task: onStageCompleted, and the bottle slides 10
// units to the right while it fades out over 0.5 s, then is switched off.
//
// The task keeps the base enable step, so it starts at every switch-on and
// again at its first update. It ends once per start: insects that land after
// the end still count and click, but end nothing more.
class InsectSpray : public zTask {
public:
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;
    engine::Ref<engine::GameObject> sprayBottle;     // carries a sprite renderer
    engine::Ref<engine::GameObject> sprayParticles;  // on exactly while spraying
    engine::Vector3 _mousePosition;                  // where the bottle was last put
    int InsectCount = 0;                             // since the last start
    bool isTaskActive = false;
    engine::Ref<engine::Camera> mainCamera;  // taken at every start

    static constexpr int kInsects = 4;
    static constexpr float kExitSeconds = 0.5f;
    static constexpr float kExitDistance = 10.0f;

    InsectSpray();

    void StartTask(CarStage* stage) override;
    void checkForCompletion();
    void LoadNextTask();

protected:
    void OnUpdate() override;

private:
    engine::Sequence BottleExit();

    TaskSupport::ToolFollower follower_{"InsectSpray", TaskSupport::PressTest::ButtonHeld};
};
