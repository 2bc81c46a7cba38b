#pragma once

#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "game/level/z_task.hpp"

// The car painted with a cannon that follows a press while it is live
// (SetActive). Complete(), wired from the paint card, ends the task once per
// start.
class PaintJobCar : public zTask {
public:
    engine::Ref<engine::ScratchMask> _scratchCardManager;  // optional
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;
    engine::Ref<engine::GameObject> sprayCannon;
    engine::Vector3 _mousePosition;
    bool isColorAssigned = false;                    // completed since the last start
    engine::Ref<engine::GameObject> sprayParticles;  // optional
    engine::Ref<CarStage> currentStage;
    bool isActive = false;  // the cannon is live

    PaintJobCar();

    void StartTask(CarStage* stage) override;
    void SetActive(bool value);
    void SelectScratchCard();
    void Complete();
    void Next() {}

protected:
    // Replaces the base enable step with nothing.
    void OnEnabled() override {}
    void OnUpdate() override;
};
