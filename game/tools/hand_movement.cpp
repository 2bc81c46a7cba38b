/*
 * Each enable puts the hand back and builds a new tween, and the disable kills it, so re-enabling
 * does not stack tweens.
 */
#include "game/tools/hand_movement.hpp"

#include "engine/tween/tweens.hpp"

void HandMovement::OnEnabled() {
    transform().SetLocalPosition(startPos);
    moveTween = engine::Tweens::LocalMove(transform(), endPos, duration)
                    .SetDelay(delay)
                    .SetEase(engine::Ease::Linear);
    if (isLoop) moveTween.SetLoops(engine::kEndlessLoops, _loopType);
}

void HandMovement::OnDisabled() {
    moveTween.Kill();
}
