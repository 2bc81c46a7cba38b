#pragma once

#include "engine/core/component.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"

class CarStage;

namespace Tarsk {

// Base of the second task model's tasks. The task's object is authored switched
// off; starting switches it on (optionally behind the transition cover and
// 0.5 s of real time) and completing asks the stage for the next task.
//
// A task completes once per start: a second CompleteTaskWithDelay before the
// next StartTask would raise OnComplete again and advance the stage twice, so
// it only warns. Subclasses that override StartTask call the base, which arms
// the next completion.
class CarTask : public engine::Component {
public:
    bool isTransitionEffect = false;
    engine::Hook<> OnStart;
    engine::Hook<> OnComplete;

    CarTask();

    virtual void StartTask(CarStage* stage);
    // Completes the task `delay` seconds of real time from now, whether or not
    // its object is still on then. A negative delay counts as 0; one that is
    // not a number or infinite as 0, with a warning.
    virtual void CompleteTaskWithDelay(float delay);
    void OnStartTask();

protected:
    engine::Ref<CarStage> _stage;

private:
    void Complete(bool hadStage);

    bool completing_ = false;  // a completion is pending or done since the last start
};

}  // namespace Tarsk
