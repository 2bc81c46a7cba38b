#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween_animation.hpp"
#include "game/level/z_task.hpp"
#include "game/tasks/level2/hammer_at_points.hpp"

namespace Quillon::Velvane::Level2 {

// The car's dented bonnet hammered out at its points, then the front parts
// swapped on cues from the authored wiring. Each `MoveHammer` is one step of
// the shared hammer road (1.5 s a point, two blows, each with a haptic, the
// hit particles, the car tween and a 3° bonnet shake); point k of n reports
// k/n to the stage and fades the bonnet to 1 - k/n in 0.25 s. After the last
// the bonnet, hand and hammer go off and the next camera view starts.
//
// The swaps (`AdjustBumper`, `AdjustGrill`) move to the next view 1 s later,
// the tapes fade 0.2 s apart; their clips play at the main camera, so the
// sound switch does not silence them. The task never ends itself: its
// camera views' wiring carries the stage on.
class BumperRemoval : public zTask {
public:
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;  // for the authored wiring; never raised here
    engine::Ref<engine::GameObject> handHolding;
    engine::Ref<engine::TweenAnimation> carTween;
    engine::Ref<engine::GameObject> hammerObj;
    std::vector<engine::Ref<engine::GameObject>> hammerMoveTransforms;
    engine::Ref<engine::GameObject> dentedBonet;
    engine::Ref<engine::GameObject> grillNew;
    engine::Ref<engine::ParticleSystem> bonetHitPart;
    std::vector<engine::Ref<engine::GameObject>> tapesTransforms;
    engine::Ref<engine::GameObject> bumperOld;  // carries a FadeInOut
    engine::Ref<engine::GameObject> bumperNew;
    engine::Ref<engine::GameObject> headlightNew;
    engine::Ref<engine::GameObject> windScreen;
    engine::Sprite newWindScreen;
    engine::AudioClip tapesOut;
    engine::AudioClip bumperPlace;
    engine::AudioClip grilPlace;
    engine::AudioClip windScreenClip;

    float fadeStep = 0.0f;
    engine::Ref<engine::SpriteRenderer> bonetRenderer;
    int counterForHammer = 0;
    int hitCount = 0;
    engine::Vector3 initPos;
    engine::Vector3 midPos;
    engine::Vector3 finalPos;

    // The hint hand stands this far from the point to hammer.
    static constexpr engine::Vector3 kHandOffset{3.2f, -0.25f, 0.0f};

    BumperRemoval();

    void StartTask(CarStage* stage) override;
    void LoadStage();
    void MoveHammer();
    void FadeSpriteOnCondition(int id);
    void FadeOutTapes();
    void AdjustBumper();
    void AdjustGrill();

protected:
    // Replaces the base enable step: switching on starts the task and leaves
    // the cameras where they are.
    void OnEnabled() override;

private:
    // Only authored data calls it, by name.
    void ReplaceWindScreen();
    engine::Sequence FadeTapes();
    void Blow(int blow);

    HammerAtPoints road_;
};

}  // namespace Quillon::Velvane::Level2
