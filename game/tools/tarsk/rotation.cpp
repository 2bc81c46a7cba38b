/*
 * Spins the tool's transform between press and release through the drag base's hooks, paying no
 * heed to where the pointer goes.
 */
#include "game/tools/tarsk/rotation.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/tween/tweens.hpp"

namespace Tarsk {

void Rotation::OnDown() {
    // Negated so that NaN is refused as well.
    if (!(_speed > 0.0f)) {
        engine::Log::Warning("Tarsk::Rotation \"" + gameObject().name() + "\": _speed " +
                             std::to_string(_speed) + " gives no spin");
        return;
    }
    // A release leaves the head at whatever angle it had reached; the reset gives each press the
    // same starting angle.
    transform().SetRotation(engine::Quaternion::identity());
    engine::Tweens::Rotate(transform(), {0, 0, -180}, _speed, engine::RotateMode::Fast)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::kEndlessLoops, engine::LoopType::Incremental);
}

void Rotation::OnDrag(const engine::Vector3& /*worldPos*/) {}

void Rotation::OnUp() {
    engine::Tweens::KillAll(transform());
}

}  // namespace Tarsk
