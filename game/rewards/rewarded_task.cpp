/*
 * Picks the part choice to switch on from the stored paint colour, and plays the completion
 * effects when asked. StartTask runs the base start first, then looks up the colour and activates
 * one entry of reward. CompletedEffect is registered by name and does not depend on that entry.
 */
#include "game/rewards/rewarded_task.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/rewards/stored_reward.hpp"

namespace Tarsk {
namespace {

// Plays `source` `seconds` of real time from now, unless it is gone by then.
void PlayAfter(const engine::Ref<engine::AudioSource>& source, double seconds) {
    engine::AudioSource* s = source.get();
    if (!s) return;
    engine::Tweens::DelayedCall(*s, seconds, [source] {
        if (engine::AudioSource* live = source.get()) live->Play();
    });
}

}  // namespace

RewardedTask::RewardedTask() {
    RegisterOperation("CompletedEffect", &RewardedTask::CompletedEffect);
}

void RewardedTask::StartTask(CarStage* stage) {
    CarTask::StartTask(stage);
    const std::string reader = "RewardedTask \"" + gameObject().name() + "\"";
    if (reward.empty()) {
        engine::Log::Warning(reader + ": no part choice to offer");
        return;
    }
    // Entry 0 serves the case without a colour, so size - 1 entries belong to colours: with 4
    // entries, paint 0 to 2 selects entry 1 to 3, and a stored 3 is ignored and selects entry 0.
    // The empty check above keeps the subtraction from wrapping round.
    const std::optional<int> paint = StoredReward::Find(SpritesType::paintColor, reward.size() - 1, reader);
    const std::size_t offered = paint ? static_cast<std::size_t>(*paint) + 1 : 0;
    if (ShowRewarded* choice = reward[offered].get())
        choice->gameObject().SetActive(true);
    else
        engine::Log::Warning(reader + ": part choice " + std::to_string(offered) + " is missing");
}

void RewardedTask::CompletedEffect() {
    if (engine::GameObject* confetti = confettiParticles.get()) confetti->SetActive(true);
    if (engine::AudioSource* start = carStart.get()) start->Play();
    PlayAfter(carIdle, kIdleAfter);
    PlayAfter(carHorn, kHornAfter);
}

}  // namespace Tarsk
