#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "game/level/z_task.hpp"
#include "game/tasks/global/water_jet.hpp"
#include "game/tools/z_tool.hpp"

namespace Quillon::Velvane::Level2 {

// Mud washed off the car part by part. Authored wiring reports each cleaned
// part with SetMudPart; 1.5 s later the cameras move to the next view, part 0
// also reveals the wood tree, and part 999 ends the task. The gun goes away
// with every part and nothing here gives it back: the authored hooks of the
// view moved to do.
//
// Starts from its own enable step and again at its first update.
class MudRemoval : public zTask {
public:
    static constexpr int kTreePart = 0;
    static constexpr int kLastPart = 999;
    static constexpr float kPartDelay = 1.5f;

    engine::Ref<zTool> waterGun;
    engine::Ref<engine::GameObject> waterParticles;  // the jet
    engine::Ref<engine::GameObject> woodTree;        // shown once part 0 is clean
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;
    // The part last reported.
    int currentMudPart = -1;
    // Set by StartTask, cleared by ChangeTask; nothing reads it.
    bool isTaskActive = false;

    MudRemoval();

    void StartTask(CarStage* stage) override;
    void SetMudPart(int partID);
    // Gun and jet off now; "CompleteTask" by name `delay` seconds on. The call
    // by name outlives switching the task off, as calls by name do.
    void ChangeTask(float delay);

protected:
    // Replaces the base enable step: the cameras do not move.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Reached by the call by name.
    void CompleteTask();
    // Declared for the content; nothing calls them.
    void CompleteCurrentPart();
    bool IsMudPartCleaned(int partID) const;

    WaterJet jet_;
};

}  // namespace Quillon::Velvane::Level2
