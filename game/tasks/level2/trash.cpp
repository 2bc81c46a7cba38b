/*
 * Takes one item from offer to tap, throw and report. StartEffect arms it, OnUpdate turns a press
 * on the collider into PerformClick, and that starts the throw and the delayed report side by
 * side, so neither waits for the other. isStarted and isCompleted are only ever set here, not
 * cleared, which keeps each stage to a single run.
 */
#include "game/tasks/level2/trash.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/math/mathf.hpp"
#include "game/core/extension.hpp"
#include "game/core/vibrate_manager.hpp"
#include "game/tasks/global/task_support.hpp"

namespace Quillon::Velvane::Level2 {

void Trash::OnFirstUpdate() {
    mainCamera = engine::Camera::main();
    colliderComponent = GetComponent<engine::Collider2D>();
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    initialScale = transform().localScale();
    // With both missing, the warning names the collider only.
    if (!colliderComponent || !mainCamera)
        engine::Log::Warning("Trash \"" + gameObject().name() + "\": no " +
                             (colliderComponent ? "main camera" : "collider") + "; taps on it are ignored");
}

void Trash::OnUpdate() {
    if (isCompleted || !isStarted || !engine::Input::ButtonWentDown(0) || !TaskSupport::IsPlayOn()) return;
    const engine::Camera* camera = mainCamera.get();
    const engine::Collider2D* collider = colliderComponent.get();
    if (!camera || !collider) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::pointerPosition());
    if (!collider->OverlapPoint({world.x, world.y})) return;
    TaskSupport::SetActive(circleMark, false);
    PerformClick();
}

void Trash::PerformClick() {
    if (isCompleted) return;
    if (VibrateManager* vibrate = VibrateManager::Instance()) vibrate->VibrateClick();
    // Set before anything starts, so a further press or call cannot throw the item twice.
    isCompleted = true;
    StartSequence(MoveTrashGroup());
    TaskSupport::PlayAudio(sfx);
    // Counted from the tap: the first group needs 0.2 + 1.0 = 1.2 s, so this report at 1.15 s
    // finds it still travelling.
    Extension::StartDelayAction(*this, kReportDelay, [this] { onCompletion.Invoke(); });
}

engine::Sequence Trash::MoveTrashGroup() {
    TaskSupport::SetActive(circleMark, false);
    if (trashGroups.empty()) {
        const engine::SequenceHandle self = StartSequence(MoveObject(&gameObject()));
        co_await engine::Wait::For(self);
        co_return;
    }
    std::vector<engine::SequenceHandle> moves;
    for (std::size_t i = 0; i < trashGroups.size(); ++i) {
        // An unset group moves nothing but keeps its slot: with three groups and the second unset,
        // the others start at 0 and 0.15 s.
        if (trashGroups[i]) moves.push_back(StartSequence(MoveObject(trashGroups[i])));
        co_await engine::Wait::Seconds(kGroupStagger);
    }
    // The moves run in parallel, so waiting for them in turn lasts only as long as the slowest.
    for (const engine::SequenceHandle& move : moves) co_await engine::Wait::For(move);
}

engine::Sequence Trash::MoveObject(engine::Ref<engine::GameObject> target) {
    if (!target) co_return;
    const engine::Vector3 small = target->transform().localScale();
    const engine::Vector3 large = small * kZoomFactor;
    float elapsed = 0.0f;
    while (elapsed < kZoomSeconds) {
        co_await engine::Wait::NextFrame();
        // The target may have been destroyed during the wait, so it is tested again before each
        // use.
        if (!target) co_return;
        elapsed += engine::Time::deltaTime();
        target->transform().SetLocalScale(engine::Vector3::Lerp(small, large, elapsed / kZoomSeconds));
    }
    target->transform().SetLocalScale(large);
    const engine::Vector3 from = target->transform().position();
    // The direction is not normalized: its length is the distance travelled.
    const engine::Vector3 to = from + moveDirection;
    elapsed = 0.0f;
    while (elapsed < moveDuration) {
        co_await engine::Wait::NextFrame();
        if (!target) co_return;
        elapsed += engine::Time::deltaTime();
        const float f = engine::Mathf::Clamp01(elapsed / moveDuration);
        // Eases in and out: a quarter of the time gives 0.0625 * 2.5 = 0.156 of the way, half the
        // time gives exactly half.
        target->transform().SetPosition(engine::Vector3::LerpUnclamped(from, to, f * f * (3.0f - 2.0f * f)));
    }
    target->transform().SetPosition(to);
}

void Trash::StartEffect() {
    if (isStarted) return;
    isStarted = true;
    TaskSupport::SetActive(circleMark, true);
    onStart.Invoke();
}

}  // namespace Quillon::Velvane::Level2
