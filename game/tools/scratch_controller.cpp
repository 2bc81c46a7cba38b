#include "game/tools/scratch_controller.hpp"

#include <cmath>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/extension.hpp"
#include "game/core/helper.hpp"
#include "game/core/vibrate_manager.hpp"
#include "game/level/level_manager.hpp"

namespace {

constexpr double kFadeSeconds = 0.5;

bool IsRestore(const engine::ScratchMask* mask) {
    return mask && mask->mode() == engine::ScratchMode::Restore;
}

}  // namespace

void ScratchController::OnEnabled() {
    engine::ScratchMask* mask = _scratchCardManager.get();
    // A completed controller is done listening for good, also across a re-enable.
    if (mask && !isComplete) {
        progress_ = mask->progressChanged.Add(*this, &ScratchController::ProgressOnOnCompleted);
    }
    // A restore card is painted back from nothing: keep it out of sight until
    // the player may start. Once started, a re-enable must not hide it again,
    // as nothing would ever bring it back.
    if (IsRestore(mask) && !scratchCardInput) transform().SetLocalScale({0, 0, 0});
    // The controller is the only one that scratches, so the play gate holds.
    if (mask) mask->SetInputEnabled(false);
}

void ScratchController::OnDisabled() {
    progress_.Reset();
}

void ScratchController::OnFirstUpdate() {
    if (isAutoProgress) percentage = startingPercent;
    if (timeDelay > 0.0f) Extension::StartDelayAction(*this, timeDelay, [this] { ActiveScratchCard(); });
    Extension::StartDelayAction(*this, 0.0f, [this] { FillScratchCard(false); });
}

void ScratchController::OnUpdate() {
    if (!scratchCardInput || !engine::Input::ButtonHeld(0)) return;
    const LevelManager* level = LevelManager::Instance();
    if (!level || !level->isPlay) return;
    engine::ScratchMask* mask = _scratchCardManager.get();
    const engine::SpriteRenderer* renderer = mask ? mask->spriteRenderer() : nullptr;
    if (!renderer) return;

    engine::Vector3 point;
    if (const engine::GameObject* tip = tool.get()) {
        point = tip->transform().position();
        offset = {0, 0};
    } else if (const engine::Camera* camera = engine::Camera::main()) {
        point = camera->ScreenToWorldPoint(engine::Input::pointerPosition());
        point.z = 0.0f;
    } else {
        return;
    }
    // A new press is a new stroke: without this, a release and a press in one
    // frame would drag the brush across the card from the old point.
    if (engine::Input::ButtonWentDown(0)) mask->EndStroke();
    mask->ScratchHole(Tarsk::Helper::GetPositionInSprite(*renderer, point) + offset, 1.0f);
}

void ScratchController::ActiveScratchCard() {
    scratchCardInput = true;
    transform().SetLocalScale({1, 1, 1});
}

void ScratchController::Complete() {
    if (!_scratchCardManager) return;
    FillScratchCard(true);
    OnThresholdCrossed();
}

void ScratchController::FillScratchCard(bool isFill) {
    engine::ScratchMask* mask = _scratchCardManager.get();
    if (!mask) return;
    // Finished means worked off in erase mode and painted back in restore mode.
    if (isFill != IsRestore(mask))
        mask->Fill();
    else
        mask->Clear();
}

void ScratchController::ProgressOnOnCompleted(float progress) {
    float p = progress;
    if (IsRestore(_scratchCardManager.get())) p = 1.0f - p;
    if (isPercentage) {
        percentage = p + std::fabs(percentageOffset);
        if (percentage >= maxPercent) {
            percentage = maxPercent;
            OnThresholdCrossed();
        }
    }
    if (isHaptic) {
        const float now = engine::Time::time();
        if (now - lastUpdateTime > callInterval && engine::Input::IsPressed()) {
            lastUpdateTime = now;
            lastProgress = p;
            if (VibrateManager* vibrate = VibrateManager::Instance()) vibrate->VibrateScratch();
        }
    }
}

void ScratchController::OnThresholdCrossed() {
    if (isComplete) return;
    progress_.Reset();
    isComplete = true;
    engine::ScratchMask* mask = _scratchCardManager.get();
    engine::SpriteRenderer* renderer = mask ? mask->spriteRenderer() : nullptr;
    // Nothing to fade when restoring, or when there is no sprite to fade: the
    // completion must still come.
    if (IsRestore(mask) || !renderer) {
        InvokeComplete();
        return;
    }
    engine::Tweens::Fade(*renderer, 0.0f, kFadeSeconds)
        .OnComplete([self = engine::Ref<ScratchController>(this)] {
            if (ScratchController* controller = self.get()) controller->InvokeComplete();
        });
}

void ScratchController::InvokeComplete() {
    const engine::Ref<ScratchController> self(this);
    if (isAutoComplete) Complete();
    engine::Log::Info("InvokeComplete");
    onScratchComplete.Invoke();
    // A listener may have torn the controller down at once.
    if (!self) return;
    if (engine::SpriteRenderer* sprite = otherSprite.get()) sprite->SetEnabled(true);
    if (engine::GameObject* object = uiObject.get()) object->SetActive(true);
    if (engine::GameObject* object = toolAudio.get()) object->SetActive(true);
    if (engine::ScratchMask* card = otherScratchCard.get()) card->Fill();
    if (engine::ScratchMask* card = otherScratchCard1.get()) card->Fill();
}
