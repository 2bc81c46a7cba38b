/*
 * Hammers a bonnet out through a shared point-by-point road, then swaps front parts on separate
 * calls. LoadStage rewinds the road and caches positions and the bonnet's renderer. MoveHammer
 * starts one step, during which the road calls back into Blow for the effects and into
 * FadeSpriteOnCondition for progress. The swap methods do not check how far the hammering has
 * come.
 */
#include "game/tasks/level2/bumper_removal.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/extension.hpp"
#include "game/core/vibrate_manager.hpp"
#include "game/level/car_stage.hpp"
#include "game/tasks/global/task_support.hpp"
#include "game/tools/fade_in_out.hpp"

namespace Quillon::Velvane::Level2 {
namespace {

constexpr double kBonnetFadeSeconds = 0.25;
constexpr double kTapeFadeSeconds = 0.5;
constexpr double kBetweenTapes = 0.2;
constexpr float kHeadlightAgain = 0.25f;
constexpr float kViewAfterSwap = 1.0f;

// At the main camera, past the sound switch, as the swap sounds are heard.
void PlayAtCamera(const engine::AudioClip& clip) {
    const engine::Camera* camera = engine::Camera::main();
    // Without a clip or a main camera the sound is skipped and nothing is logged.
    if (clip && camera) engine::AudioSource::PlayClipAtPoint(clip, camera->transform().position());
}

}  // namespace

// road_ is declared last in the class, so the fields handed to it are already constructed. The
// callbacks capture this and read counterForHammer when they run, not now.
BumperRemoval::BumperRemoval()
    : road_(*this, {handHolding, hammerObj, hammerMoveTransforms, counterForHammer},
            {[this](int blow) { Blow(blow); }, [] {}, [this] { FadeSpriteOnCondition(counterForHammer); }}) {
    RegisterOperation("ReplaceWindScreen", &BumperRemoval::ReplaceWindScreen);
}

void BumperRemoval::OnEnabled() {
    StartTask(nullptr);
}

void BumperRemoval::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    onStageStarted.Invoke();
    LoadStage();
}

void BumperRemoval::LoadStage() {
    road_.Load();
    // With an empty point list the hand is still shown, just not moved.
    if (handHolding) road_.PlaceHand(0, kHandOffset);
    if (const engine::GameObject* hammer = hammerObj.get()) {
        initPos = hammer->transform().position();
        // front() and back() must not be called on an empty vector. With a single point, midPos
        // and finalPos come out equal.
        if (!hammerMoveTransforms.empty()) {
            if (const engine::GameObject* first = hammerMoveTransforms.front().get())
                midPos = first->transform().position();
            if (const engine::GameObject* last = hammerMoveTransforms.back().get())
                finalPos = last->transform().position();
        }
    }
    if (const engine::GameObject* bonnet = dentedBonet.get())
        bonetRenderer = bonnet->GetComponent<engine::SpriteRenderer>();
    hitCount = 0;
}

void BumperRemoval::MoveHammer() {
    road_.Move();
}

void BumperRemoval::Blow(int blow) {
    if (VibrateManager* vibrate = VibrateManager::Instance()) vibrate->VibrateHammer();
    // The first blow brings the particles to the hammer; the second replays them there.
    if (engine::ParticleSystem* particles = bonetHitPart.get(); particles && blow == 1 && hammerObj)
        particles->transform().SetPosition(hammerObj->transform().position() + kHandOffset);
    TaskSupport::Replay(bonetHitPart);
    if (engine::TweenAnimation* tween = carTween.get()) tween->Restart();
    if (engine::GameObject* bonnet = dentedBonet.get())
        engine::Tweens::ShakeRotation(bonnet->transform(), 0.5, {0, 0, 3}, 10, 30.0f, false, true,
                                      engine::ShakeRandomness::Full);
}

// Takes the number of finished points as id, reports progress, fades the bonnet, and then either
// points the hand at the next target or closes the hammering.
void BumperRemoval::FadeSpriteOnCondition(int id) {
    if (CarStage* stage = _stage.get()) stage->UpdateProgressTask(road_.Fraction());
    if (engine::SpriteRenderer* bonnet = bonetRenderer.get()) {
        const std::size_t points = road_.points();
        // Guards the division when there are no points. With 4 points the step is 0.25, so id 1
        // fades to 0.75 and id 4 to 0; the clamp below keeps a larger id from giving a negative
        // alpha.
        fadeStep = points == 0 ? 1.0f : 1.0f / static_cast<float>(points);
        engine::Tweens::Fade(*bonnet, std::max(0.0f, 1.0f - fadeStep * static_cast<float>(id)),
                             kBonnetFadeSeconds);
    }
    if (!road_.AllDone()) {
        // The count of finished points doubles as the index of the next one: after the first point
        // it is 1, the second entry.
        road_.PlaceHand(static_cast<std::size_t>(counterForHammer), kHandOffset);
        return;
    }
    TaskSupport::SetActive(dentedBonet, false);
    road_.PutAway();
    NextCameraView();
}

void BumperRemoval::FadeOutTapes() {
    StartSequence(FadeTapes());
}

engine::Sequence BumperRemoval::FadeTapes() {
    // A copy: the list may change while the fades wait.
    const std::vector<engine::Ref<engine::GameObject>> tapes = tapesTransforms;
    for (const auto& tape : tapes) {
        engine::SpriteRenderer* renderer = tape ? tape->GetComponent<engine::SpriteRenderer>() : nullptr;
        // A tape without a renderer is skipped along with its wait. Three usable tapes start
        // fading at 0, 0.2 and 0.4 s; the clip follows at 0.6 s, while the last fade runs until
        // 0.9 s.
        if (!renderer) continue;
        engine::Tweens::Fade(*renderer, 0.0f, kTapeFadeSeconds);
        co_await engine::Wait::Seconds(kBetweenTapes);
    }
    PlayAtCamera(tapesOut);
}

void BumperRemoval::AdjustBumper() {
    // The swap needs both bumpers, but the two delayed actions below are scheduled either way, so
    // a missing part does not hold up the next view.
    if (bumperOld && bumperNew) {
        if (FadeInOut* fade = bumperOld->GetComponent<FadeInOut>()) {
            fade->FadeOut();
        } else {
            engine::Log::Warning(gameObject().name() + ": the old bumper has no FadeInOut; it goes at once");
            bumperOld->SetActive(false);
        }
        bumperNew->SetActive(true);
        PlayAtCamera(bumperPlace);
    }
    // Off and on again, so that what the headlight does at enable runs again.
    Extension::StartDelayAction(*this, kHeadlightAgain, [this] {
        // Looked up when the delay ends, so a headlight that is gone by then is skipped.
        if (engine::GameObject* headlight = headlightNew.get()) {
            headlight->SetActive(false);
            headlight->SetActive(true);
        }
    });
    Extension::StartDelayAction(*this, kViewAfterSwap, [this] { NextCameraView(); });
}

void BumperRemoval::AdjustGrill() {
    if (engine::GameObject* grill = grillNew.get()) {
        grill->SetActive(true);
        PlayAtCamera(grilPlace);
    }
    // Outside the check, so the view moves on without a grill too.
    Extension::StartDelayAction(*this, kViewAfterSwap, [this] { NextCameraView(); });
}

void BumperRemoval::ReplaceWindScreen() {
    engine::SpriteRenderer* renderer =
        windScreen ? windScreen->GetComponent<engine::SpriteRenderer>() : nullptr;
    // Both the renderer and the new sprite are needed, or neither picture nor sound changes.
    // Unlike the bumper and grill swaps, this one schedules no camera view.
    if (!renderer || !newWindScreen) return;
    renderer->SetSprite(newWindScreen);
    PlayAtCamera(windScreenClip);
}

}  // namespace Quillon::Velvane::Level2
