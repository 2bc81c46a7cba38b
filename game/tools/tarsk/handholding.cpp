/*
 * Runs an idle clock beside the base's pointer handling and shows or hides a hint hand by it. The
 * swing belongs to the hand's first child, while presses and the clock only switch the hand itself
 * on and off.
 */
#include "game/tools/tarsk/handholding.hpp"

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"

namespace Tarsk {

namespace {

const engine::Vector3 kSwing{-0.8f, 0, 0};
constexpr double kSwingSeconds = 1.0;

}  // namespace

engine::GameObject* Handholding::Hint() const {
    engine::GameObject* h = hand.get();
    return h && h->childCount() > 0 ? h : nullptr;
}

void Handholding::OnEnabled() {
    MouseDragBase::OnEnabled();
    engine::GameObject* h = Hint();
    if (!h) {
        engine::Log::Warning("Tarsk::Handholding \"" + gameObject().name() +
                             "\": no hint hand with a child to move; no hint");
        return;
    }
    engine::Transform& motion = h->child(0).transform();
    engine::Tweens::KillAll(motion, true);
    engine::Tweens::LocalMove(motion, kSwing, kSwingSeconds)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::kEndlessLoops, engine::LoopType::Yoyo);
}

void Handholding::OnUpdate() {
    // The base goes first, so a press or release stops or starts the clock before this frame's
    // time is added.
    MouseDragBase::OnUpdate();
    if (!isRunTime) return;
    timeElapsed += engine::Time::deltaTime();
    if (timeElapsed < maxInactivityTime) return;
    if (engine::GameObject* h = Hint()) h->SetActive(true);
    // Stopping the clock keeps the hand from being switched on again every frame.
    isRunTime = false;
}

void Handholding::OnDown() {
    if (engine::GameObject* h = Hint()) h->SetActive(false);
    isRunTime = false;
    timeElapsed = 0.0f;
}

void Handholding::OnDrag(const engine::Vector3& /*worldPos*/) {}

void Handholding::OnUp() {
    // Counts on from the 0 set in OnDown; after a press over UI, which skips OnDown, it goes on
    // from the time already reached.
    isRunTime = true;
}

}  // namespace Tarsk
