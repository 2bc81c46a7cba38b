#pragma once

#include "engine/core/component.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"

class CarStage;

namespace Tarsk {

// Base of the second task model's tasks. The task's object is authored switched
// off; starting switches it on (optionally behind the transition cover) and
// completing asks the stage for the next task.
class CarTask : public engine::Component {
public:
    bool isTransitionEffect = false;
    engine::Hook<> OnStart;
    engine::Hook<> OnComplete;

    virtual void StartTask(CarStage* stage);
    // Completes the task `delay` seconds of real time from now, whether or not
    // its object is still on then.
    virtual void CompleteTaskWithDelay(float delay);
    void OnStartTask();

protected:
    engine::Ref<CarStage> _stage;
};

}  // namespace Tarsk
