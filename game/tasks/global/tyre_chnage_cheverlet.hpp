#pragma once

#include "game/level/z_task.hpp"

// A tyre change declared without behaviour. Its own empty StartTask replaces
// the base's, so the task never takes a stage or counts as started; the base's
// enable and first-update steps still run.
class TyreChnageCheverlet : public zTask {
public:
    void StartTask(CarStage* /*stage*/) override {}

    void ChangeCameraVew() {}
    void PerformAction() {}
    void Complete() {}
    void RewardAtEnd(float /*delay*/) {}
    void ChangetyreShadow() {}
    void handHoldingSetup(bool /*isSetup*/) {}
};
