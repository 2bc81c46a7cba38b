#pragma once

#include "engine/core/hook.hpp"
#include "engine/math/vector3.hpp"
#include "game/level/z_task.hpp"

// A ready-made task that completes on a tap and pops when it starts.
class BasicTask : public zTask {
public:
    engine::Hook<> onStart;
    bool showNoAds = false;
    float scaleAdjustment = 1.0f;
    bool isClickable = true;
    engine::Vector3 originalScale{1, 1, 1};
    bool isAnimating = false;

    BasicTask();

    void StartTask(CarStage* stage) override;
    void TaskChangeAnimation();
    void Close();
    void Level2CleanList() {}

protected:
    // Replaces the base enable step: the task starts only at its first update.
    void OnEnabled() override;
    void OnUpdate() override;
};
