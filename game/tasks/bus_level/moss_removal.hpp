#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "game/level/z_task.hpp"
#include "game/tasks/global/water_jet.hpp"
#include "game/tools/scratch_controller.hpp"
#include "game/tools/z_tool.hpp"

namespace Quillon::Velvane::BusLevel {

// Moss washed off the bus in passes: each pass starts with onStageStarted and
// ends with Complete (onStageCompleted, the gun put down but left in view);
// Next ends a pass and starts the next one 1 s later. Which patch each pass
// shows is the authored listeners' business.
//
// Starts once, at its first update (the base start step); a later switch-on
// does not start it again.
class MossRemoval : public zTask {
public:
    engine::Ref<ScratchController> _scratchController;
    engine::Ref<zTool> waterGun;
    engine::Ref<engine::GameObject> waterParticles;  // the jet
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;
    bool isTaskActive = false;
    // Set to 0 at every start; nothing reads it.
    float taskProgress = 0.0f;

    void StartTask(CarStage* stage) override;
    // The gun component: a gun switched off neither follows the finger nor
    // sprays, and stays where it is, in view.
    void WaterGunToggle(bool value);
    void WaterGunParticlesToggle(bool value);
    // Ends the pass while active.
    void Complete();
    void Next();
    // Starts the next pass 1 s on, unless the object is switched off first.
    void LoadTaskWIthDelay();

protected:
    // Replaces the base enable step: no start, no camera move.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    WaterJet jet_;
};

}  // namespace Quillon::Velvane::BusLevel
