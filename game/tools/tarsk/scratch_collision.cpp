/*
 * Measures how long a dragged buff machine stays in contact with this zone and completes both once
 * the time is reached. Each trigger callback finds the machine from the other collider. Begin and
 * end switch the machine's effect, while the stay callback keeps the effect in step with the drag
 * and also adds up the time that leads to Complete.
 */
#include "game/tools/tarsk/scratch_collision.hpp"

#include "engine/core/time.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"
#include "game/tools/tarsk/buff_machine.hpp"

namespace Tarsk {

namespace {

constexpr double kMoveAwaySeconds = 0.5;
constexpr float kFadedAlpha = 0.25f;
constexpr double kFadeSeconds = 0.25;
constexpr double kFadeDelay = 0.25;

BuffMachine* MachineOf(const engine::Collider2D& collider) {
    return collider.gameObject().GetComponentInParent<BuffMachine>();
}

void ShowEffect(const BuffMachine& machine, bool on) {
    engine::GameObject* vfx = machine._vfx.get();
    // Comparing with the current state spares a SetActive call on every fixed step of contact.
    if (vfx && vfx->activeSelf() != on) vfx->SetActive(on);
}

}  // namespace

void ScratchCollision::OnTriggerBegin(engine::Collider2D& other) {
    if (engine::GameObject* marker = cicle.get()) marker->SetActive(false);
    if (const BuffMachine* machine = MachineOf(other); machine && machine->isDragging)
        ShowEffect(*machine, true);
}

void ScratchCollision::OnTriggerEnd(engine::Collider2D& other) {
    if (const BuffMachine* machine = MachineOf(other); machine && machine->isDragging)
        ShowEffect(*machine, false);
}

void ScratchCollision::OnTriggerStay(engine::Collider2D& other) {
    BuffMachine* machine = MachineOf(other);
    if (!machine) return;
    // Comes before the completion test, so the effect still follows the drag while a completed
    // zone is moving away.
    ShowEffect(*machine, machine->isDragging);
    if (isCompleted || !machine->isDragging) return;
    amount += engine::Time::fixedDeltaTime();
    // With maxAmount 1 and a fixed step of 0.02 s this takes about 50 dragged steps; with
    // maxAmount 0 the first one completes the zone.
    if (amount >= maxAmount) Complete(*machine);
}

void ScratchCollision::Complete(BuffMachine& machine) {
    machine.HandleComplete();
    engine::Tweens::LocalMove(transform(), movePos, kMoveAwaySeconds)
        .SetRelative()
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([zone = engine::Ref<engine::GameObject>(gameObject())] {
            // The reference is resolved when the move ends, so a zone destroyed by then is
            // skipped.
            if (engine::GameObject* z = zone.get()) z->SetActive(false);
        });
    // The 0.25 s delay and 0.25 s fade add up to the 0.5 s move, so the fade ends as the zone goes
    // off.
    if (auto* sprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>())
        engine::Tweens::Fade(*sprite, kFadedAlpha, kFadeSeconds)
            .SetEase(engine::Ease::OutQuad)
            .SetDelay(kFadeDelay);
    onCompleted.Invoke();
    isCompleted = true;
}

}  // namespace Tarsk
