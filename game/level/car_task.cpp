#include "game/level/car_task.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/level_manager.hpp"

namespace Tarsk {

namespace {
constexpr double kTransitionDelay = 0.5;
}

CarTask::CarTask() {
    RegisterOperation("OnStartTask", &CarTask::OnStartTask);
    RegisterOperation("CompleteTaskWithDelay", &CarTask::CompleteTaskWithDelay);
}

void CarTask::StartTask(CarStage* stage) {
    _stage = stage;
    completing_ = false;
    if (!isTransitionEffect) {
        OnStartTask();
        return;
    }
    if (LevelManager* level = LevelManager::Instance()) level->PlayTransitionEffect();
    engine::Tweens::DelayedCall(*this, kTransitionDelay, [this] { OnStartTask(); });
}

void CarTask::OnStartTask() {
    gameObject().SetActive(true);
    OnStart.Invoke();
}

void CarTask::CompleteTaskWithDelay(float delay) {
    if (completing_) {
        engine::Log::Warning("CarTask \"" + gameObject().name() +
                             "\": already completing; the task completes once per start");
        return;
    }
    completing_ = true;
    if (!std::isfinite(delay)) {
        engine::Log::Warning("CarTask \"" + gameObject().name() + "\": completion delay " +
                             std::to_string(delay) + " taken as 0");
        delay = 0.0f;
    }
    // A stage that was given and is gone by then takes its task's completion
    // with it; a task nobody started still reports its completion.
    const bool hadStage = static_cast<bool>(_stage);
    engine::Tweens::DelayedCall(*this, std::max(0.0f, delay), [this, hadStage] { Complete(hadStage); });
}

void CarTask::Complete(bool hadStage) {
    if (hadStage && !_stage) return;
    const engine::Ref<CarTask> self(this);
    OnComplete.Invoke();
    // A listener may have torn the task or the stage down at once.
    CarStage* stage = _stage.get();
    if (!self || !stage) return;
    if (!stage->IsTaskLast()) gameObject().SetActive(false);
    stage->NextTask();
}

}  // namespace Tarsk
