#include "game/level/car_task.hpp"

#include "engine/tween/tweens.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/level_manager.hpp"

namespace Tarsk {

namespace {
constexpr double kTransitionDelay = 0.5;
}

void CarTask::StartTask(CarStage* stage) {
    _stage = stage;
    if (!isTransitionEffect) {
        OnStartTask();
        return;
    }
    if (LevelManager* level = LevelManager::Instance()) level->PlayTransitionEffect();
    engine::Tweens::DelayedCall(kTransitionDelay, [self = engine::Ref<CarTask>(this)] {
        if (CarTask* task = self.get()) task->OnStartTask();
    });
}

void CarTask::OnStartTask() {
    gameObject().SetActive(true);
    OnStart.Invoke();
}

void CarTask::CompleteTaskWithDelay(float delay) {
    engine::Tweens::DelayedCall(delay, [self = engine::Ref<CarTask>(this)] {
        CarTask* task = self.get();
        if (!task) return;
        task->OnComplete.Invoke();
        CarStage* stage = task->_stage.get();
        if (!stage) return;
        if (!stage->IsTaskLast()) task->gameObject().SetActive(false);
        stage->NextTask();
    });
}

}  // namespace Tarsk
