#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/particle_system.hpp"
#include "game/level/z_task.hpp"
#include "game/tasks/level2/hammer_at_points.hpp"

namespace Quillon::Velvane::BusLevel {

// The bus's broken glass knocked out with the hammer, one piece a point: each
// `MoveHammer` is one step of the shared hammer road (1.5 s a point, two
// blows, each with a haptic and the hit particles where they are authored;
// the breaking clip at the first, through the sound switch), after which
// that point's piece goes off and point k of n reports k/n to the stage. The
// hint hand waits exactly at the next point. After the last piece the hand
// and the hammer go off, the next camera view starts and onStageCompleted is
// raised, once a road.
class GlassRemoval : public zTask {
public:
    engine::Hook<> onStageStarted;
    engine::Hook<> onStageCompleted;
    engine::Ref<engine::GameObject> handHolding;
    engine::Ref<engine::GameObject> hammerObj;
    std::vector<engine::Ref<engine::GameObject>> hammerMoveTransforms;
    std::vector<engine::Ref<engine::GameObject>> brokenGlass;  // one piece a point
    engine::Ref<engine::ParticleSystem> bonetHitPart;
    engine::AudioClip breaking;
    engine::Ref<engine::GameObject> vipers;  // optional; off at load
    int counterForHammer = 0;
    int hitCount = 0;  // the point where a start shows the hand

    GlassRemoval();

    void StartTask(CarStage* stage) override;
    void MoveHammer();

private:
    void LoadStage();
    void FadeSpriteOnCondition(int id);
    void Blow(int blow);
    void KnockOutPiece();

    HammerAtPoints road_;
    bool warnedShortGlass_ = false;
};

}  // namespace Quillon::Velvane::BusLevel
