/*
 * Animates a task object and finishes it on a tap: enabling records its scale and may start a bob,
 * starting it plays a short pop, and OnUpdate watches for the tap. Close shrinks the object away
 * and asks the stage for the next task.
 */
#include "game/level/basic_task.hpp"

#include "engine/tween/tweens.hpp"
#include "game/level/car_stage.hpp"
#include "game/tools/tap_on_collider.hpp"

namespace {

constexpr double kBobSeconds = 2.0;
constexpr float kBobHeight = 0.1f;
constexpr float kPopScale = 1.1f;
constexpr double kPopSeconds = 0.2;
constexpr double kCloseSeconds = 0.3;
constexpr float kNextTaskDelay = 0.5f;

}  // namespace

BasicTask::BasicTask() {
    RegisterOperation("Close", &BasicTask::Close);
}

void BasicTask::OnEnabled() {
    // Read before the adjustment, so originalScale is the unadjusted size that the pop and Close
    // return to.
    originalScale = transform().localScale();
    isAnimating = false;
    if (scaleAdjustment != 1.0f) transform().SetLocalScale(originalScale * scaleAdjustment);
    if (gameObject().GetComponent<TapOnCollider>()) {
        // The bob is relative and endless, so an earlier one is ended first; otherwise a second
        // enable would stack another on top.
        engine::Tweens::KillAll(transform());
        engine::Tweens::Move(transform(), {0, kBobHeight, 0}, kBobSeconds)
            .SetRelative()
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void BasicTask::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    if (stage && !showNoAds) stage->ShowIntAd();
    onStart.Invoke();
    if (!isAnimating) TaskChangeAnimation();
}

void BasicTask::TaskChangeAnimation() {
    if (isAnimating) return;
    isAnimating = true;
    auto sequence = engine::Tweens::Sequence();
    sequence.Append(engine::Tweens::Scale(transform(), originalScale * kPopScale, kPopSeconds)
                        .SetEase(engine::Ease::OutQuad));
    sequence.Append(
        engine::Tweens::Scale(transform(), originalScale, kPopSeconds).SetEase(engine::Ease::InQuad));
    // The sequence can outlive the task, so the callback holds a Ref and checks it instead of
    // using this directly.
    sequence.OnComplete([self = engine::Ref<BasicTask>(this)] {
        if (BasicTask* task = self.get()) task->isAnimating = false;
    });
}

void BasicTask::OnUpdate() {
    zTask::OnUpdate();
    // A tap counts only between start and completion, and not when the pointer is over the UI.
    if (isClickable && isStarted && !isCompleted && isTappedDown && !IsPointerOverUI()) OnTaskComplete(0);
}

// The shrink takes 0.3 seconds and the next task is asked for after 0.5, so this object is
// normally switched off before the stage moves on.
void BasicTask::Close() {
    NextCameraView();
    engine::Tweens::Scale(transform(), engine::Vector3{0, 0, 0}, kCloseSeconds)
        .SetEase(engine::Ease::InBack)
        .OnComplete([self = engine::Ref<BasicTask>(this)] {
            if (BasicTask* task = self.get()) {
                task->gameObject().SetActive(false);
                // Restored after the shrink to zero, because the next OnEnabled takes the current
                // scale as the original one.
                task->transform().SetLocalScale(task->originalScale);
            }
        });
    if (CarStage* stage = _stage.get()) stage->LoadTaskWithDelay(kNextTaskDelay);
}
