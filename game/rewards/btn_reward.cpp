/*
 * Dresses one option button and animates its appearance: the scale restarts small on each enable,
 * while SetUI switches two opposite badges and gives one sprite to the images it finds.
 */
#include "game/rewards/btn_reward.hpp"

#include "engine/tween/tweens.hpp"

namespace {

constexpr float kPopFromScale = 0.5f;
constexpr double kPopSeconds = 0.75;

}  // namespace

void btnReward::OnEnabled() {
    // The start scale is set before the tween, so a pop that was cut short still begins again at
    // 0.5 and grows to 1.
    transform().SetLocalScale(engine::Vector3{kPopFromScale, kPopFromScale, kPopFromScale});
    engine::Tweens::Scale(transform(), 1.0f, kPopSeconds).SetEase(engine::Ease::OutBack);
}

void btnReward::SetUI(bool isFree, const engine::Sprite& sprite) {
    if (engine::GameObject* badge = ads.get()) badge->SetActive(!isFree);
    if (engine::GameObject* badge = free.get()) badge->SetActive(isFree);
    if (engine::Image* picture = image.get()) {
        picture->SetSprite(sprite);
        picture->SetEnabled(false);
    }
    if (engine::Image* own = GetComponent<engine::Image>()) own->SetSprite(sprite);
}
