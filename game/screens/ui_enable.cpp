/*
 * Restarts a scale-up tween on each enabling, keeping the full size in size_ because an
 * interrupted tween leaves the scale part-grown.
 */
#include "game/screens/ui_enable.hpp"

#include "engine/core/game_object.hpp"
#include "engine/math/vector3.hpp"
#include "engine/tween/tweens.hpp"

void UiEnable::OnEnabled() {
    if (popIn_.IsActive())
        popIn_.Kill();
    else
        size_ = transform().localScale().x;
    transform().SetLocalScale(engine::Vector3{0.0f, 0.0f, 0.0f});
    popIn_ = engine::Tweens::Scale(transform(), size_, duration).SetDelay(delay).SetEase(ease);
}
