/*
 * Keeps an object bobbing on an endless tween relative to where it stands.
 */
#include "game/tools/tarsk/fly_effect.hpp"

#include "engine/tween/tweens.hpp"

namespace Tarsk {

namespace {

constexpr float kRise = 0.1f;
constexpr double kRiseSeconds = 2.0;

}  // namespace

void FlyEffect::OnEnabled() {
    // Without this, a second enable would stack another relative hover on one still running.
    engine::Tweens::KillAll(transform());
    engine::Tweens::LocalMove(transform(), {0, kRise, 0}, kRiseSeconds)
        .SetRelative()
        .SetEase(engine::Ease::InOutQuad)
        .SetLoops(engine::kEndlessLoops, engine::LoopType::Yoyo);
}

}  // namespace Tarsk
