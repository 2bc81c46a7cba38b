#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "game/level/z_task.hpp"
#include "game/tasks/global/water_jet.hpp"
#include "game/tools/scratch_controller.hpp"
#include "game/tools/z_tool.hpp"

namespace Quillon::Velvane::Level2 {

// Moss washed off the car with the water gun: the gun scratches the moss mask
// through its controller, the jet shows while it sprays, and authored wiring
// ends the wash by calling Complete (once per start) and moves on with Next.
//
// The task starts from its own enable step and again at its first update, so
// onStageStarted is raised twice on the first switch-on.
class MossRemoval : public zTask {
public:
    engine::Ref<ScratchController> _scratchController;
    engine::Ref<zTool> waterGun;
    engine::Ref<engine::GameObject> waterParticles;  // the jet
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;
    // From StartTask until Complete.
    bool isTaskActive = false;
    // The controller's percentage, copied every frame while active. It is a
    // fraction of at most the controller's maxPercent (1 unless authored), so
    // it never reaches REQUIRED_PROGRESS: the wash completes only through
    // Complete, called by authored wiring.
    float taskProgress = 0.0f;
    static constexpr float REQUIRED_PROGRESS = 100.0f;

    void StartTask(CarStage* stage) override;
    // Ends the wash while active and not completed: gun and jet go away; the
    // stage is not asked for the next task.
    void Complete();
    // The stage's next task, when the task has a stage.
    void Next();
    // Starts the task again 1 s on, unless the object is switched off first.
    void LoadTaskWIthDelay();

protected:
    // Replaces the base enable step: the cameras do not move.
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

private:
    WaterJet jet_;
};

}  // namespace Quillon::Velvane::Level2
