/*
 * Shakes the tool from press to release, then returns it to the place stored at enable.
 */
#include "game/tools/tarsk/shake.hpp"

#include "engine/core/game_object.hpp"
#include "engine/tween/tweens.hpp"

namespace Tarsk {

namespace {

constexpr int kVibrato = 10;
constexpr float kRandomness = 90.0f;

}  // namespace

void Shake::OnEnabled() {
    MouseDragBase::OnEnabled();
    // Stored at enable, not at press, so a release also undoes moves made in between.
    _startPos = transform().localPosition();
}

void Shake::OnDown() {
    engine::Tweens::ShakePosition(transform(), _duration, _strength, kVibrato, kRandomness, false, true,
                                  engine::ShakeRandomness::Full)
        .SetLoops(engine::kEndlessLoops, engine::LoopType::Incremental)
        .OnUpdate([object = engine::Ref<engine::GameObject>(gameObject())] {
            if (engine::GameObject* o = object.get()) {
                engine::Vector3 p = o->transform().position();
                // The shake displaces z too; x and y keep their shaken values.
                p.z = 0.0f;
                o->transform().SetPosition(p);
            }
        });
}

void Shake::OnDrag(const engine::Vector3& /*worldPos*/) {}

void Shake::OnUp() {
    // The shake must end first, or its next update would overwrite the restored position.
    engine::Tweens::KillAll(transform());
    transform().SetLocalPosition(_startPos);
}

}  // namespace Tarsk
