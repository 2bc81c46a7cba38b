#pragma once

#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/tween/tween_animation.hpp"
#include "game/level/car_task.hpp"
#include "game/rewards/show_rewarded.hpp"

namespace Tarsk {

// A vehicle's finale: as the task starts it switches on the part choice that
// goes with the stored paint colour (reward[c + 1] for paint option c,
// reward[0] while none is stored, or when the stored colour has no choice
// here), which offers itself when it first runs; CompletedEffect() (authored
// wiring) throws the confetti and plays the engine start at once, the idle
// 1.5 s and the horn 2 s later on real time, on their own sources.
class RewardedTask : public CarTask {
public:
    static constexpr double kIdleAfter = 1.5;
    static constexpr double kHornAfter = 2.0;

    std::vector<engine::Ref<ShowRewarded>> reward;
    engine::Ref<engine::AudioSource> carStart;
    engine::Ref<engine::AudioSource> carIdle;
    engine::Ref<engine::AudioSource> carHorn;
    engine::Ref<engine::GameObject> confettiParticles;
    engine::Ref<engine::TweenAnimation> jeepAnimation;  // authored; nothing plays it

    RewardedTask();

    void StartTask(CarStage* stage) override;
    void CompletedEffect();
};

}  // namespace Tarsk
