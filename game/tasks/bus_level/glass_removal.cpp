/*
 * Ties the shared hammer road to the bus's glass. The road is handed this task's hand, hammer,
 * points and counter, and calls back for each blow, for the piece to remove and for the end of a
 * point. MoveHammer only passes the step on; the callbacks do the rest, reading counterForHammer,
 * which nothing here writes.
 */
#include "game/tasks/bus_level/glass_removal.hpp"

#include "engine/core/log.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/vibrate_manager.hpp"
#include "game/level/car_stage.hpp"
#include "game/tasks/global/task_support.hpp"

namespace Quillon::Velvane::BusLevel {

// road_ is declared after the fields handed to it, so they are already constructed at this point.
GlassRemoval::GlassRemoval()
    : road_(*this, {handHolding, hammerObj, hammerMoveTransforms, counterForHammer},
            {[this](int blow) { Blow(blow); }, [this] { KnockOutPiece(); },
             [this] { FadeSpriteOnCondition(counterForHammer); }}) {}

void GlassRemoval::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    onStageStarted.Invoke();
    LoadStage();
    // LoadStage has just zeroed hitCount, so the hand starts at point 0.
    road_.PlaceHand(static_cast<std::size_t>(hitCount), {});
}

void GlassRemoval::LoadStage() {
    TaskSupport::SetActive(handHolding, true);
    TaskSupport::SetActive(hammerObj, true);
    TaskSupport::SetActive(vipers, false);
    road_.Load();
    hitCount = 0;
    // With 3 pieces and 5 points, indices 3 and 4 remove nothing. The flag keeps a restart from
    // repeating the warning.
    if (brokenGlass.size() < hammerMoveTransforms.size() && !warnedShortGlass_) {
        warnedShortGlass_ = true;
        engine::Log::Warning(gameObject().name() +
                             ": fewer glass pieces than points; the points past them "
                             "knock out nothing");
    }
}

void GlassRemoval::MoveHammer() {
    road_.Move();
}

void GlassRemoval::Blow(int blow) {
    if (VibrateManager* vibrate = VibrateManager::Instance()) vibrate->VibrateHammer();
    TaskSupport::Replay(bonetHitPart);
    if (blow == 1 && breaking)
        if (AudioManager* audio = AudioManager::Instance()) audio->Play(breaking);
}

void GlassRemoval::KnockOutPiece() {
    const auto piece = static_cast<std::size_t>(counterForHammer);
    if (piece < brokenGlass.size()) TaskSupport::SetActive(brokenGlass[piece], false);
}

void GlassRemoval::FadeSpriteOnCondition(int /*id*/) {
    if (CarStage* stage = _stage.get()) stage->UpdateProgressTask(road_.Fraction());
    if (!road_.AllDone()) {
        road_.PlaceHand(static_cast<std::size_t>(counterForHammer), {});
        return;
    }
    road_.PutAway();
    const engine::Ref<GlassRemoval> self(this);
    NextCameraView();
    // A view's listener may have torn the stage down.
    if (self) onStageCompleted.Invoke();
}

}  // namespace Quillon::Velvane::BusLevel
