/*
 * Drives a spinning mark from two engine callbacks: enabling queues an endless turn, and a trigger
 * contact deactivates the object.
 */
#include "game/tools/tarsk/dash_line.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"

namespace Tarsk {

void DashLine::OnEnabled() {
    // The negated test also turns away NaN, which a plain `<= 0` would let through.
    if (!(_rotationSpeed > 0.0f)) {
        engine::Log::Warning("Tarsk::DashLine \"" + gameObject().name() + "\": _rotationSpeed " +
                             std::to_string(_rotationSpeed) + " gives no spin");
        return;
    }
    // Incremental loops add up: the angle runs on from -180 to -360 instead of snapping back.
    engine::Tweens::Rotate(transform(), {0, 0, -180}, _rotationSpeed, engine::RotateMode::Fast)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::kEndlessLoops, engine::LoopType::Incremental);
}

void DashLine::OnTriggerBegin(engine::Collider2D& /*other*/) {
    gameObject().SetActive(false);
}

}  // namespace Tarsk
