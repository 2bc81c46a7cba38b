/*
 * Listens to a scratch mask's progress and turns the crossing of maxPercent into a completion
 * hook. The first update prepares the mask and subscribes; after that the progress handler
 * completes directly in restore mode and through FadeEffect in erase mode. Both ways share the
 * `_isComplete` latch, which makes later reports and later FadeEffect calls do nothing.
 */
#include "game/tools/tarsk/scratch_controller.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tweens.hpp"

namespace Tarsk {

namespace {

constexpr double kFadeSeconds = 0.5;

}  // namespace

ScratchController::ScratchController() {
    RegisterOperation("FadeEffect", &ScratchController::FadeEffect);
}

void ScratchController::OnFirstUpdate() {
    const std::string self = "Tarsk::ScratchController \"" + gameObject().name() + "\": ";
    // Only a warning, also for NaN; the watch still starts.
    if (!(maxPercent >= 0.0f && maxPercent <= 1.0f))
        engine::Log::Warning(self + "maxPercent " + std::to_string(maxPercent) + " lies outside 0 to 1");
    engine::ScratchMask* mask = _scratchCardManager.get();
    if (!mask) {
        engine::Log::Warning(self + "no scratch-off mask to watch");
        return;
    }
    // Done before subscribing, so progress raised during the fill does not reach the handler.
    if (isRestore) {
        mask->Initialize();
        mask->Fill();
    }
    curProcess = isRestore ? 1.0f : 0.0f;
    progress_ = mask->progressChanged.Add(*this, &ScratchController::ProgressOnOnCompleted);
}

void ScratchController::ProgressOnOnCompleted(float progress) {
    const engine::ScratchMask* mask = _scratchCardManager.get();
    // A report from a mask that is not yet initialized is dropped; in restore mode an early 0
    // would count as finished.
    if (_isComplete || !mask || !mask->isInitialized()) return;
    curProcess = progress;
    if (isRestore) {
        // With maxPercent 0.1, a report of 0.3 is merely recorded and one of 0.08 completes.
        if (progress > maxPercent) return;
        curProcess = 0.0f;
        // Set before the hook, so a listener that causes more progress cannot complete it again.
        _isComplete = true;
        onScratchComplete.Invoke();
        return;
    }
    if (progress < maxPercent) return;
    curProcess = 1.0f;
    FadeEffect();
}

void ScratchController::FadeEffect() {
    // Completes once, whether the threshold or a call by name comes first.
    if (_isComplete) return;
    // Latched as the fade starts, so `_isComplete` turns true half a second before the hook is
    // raised.
    _isComplete = true;
    engine::ScratchMask* mask = _scratchCardManager.get();
    engine::SpriteRenderer* renderer = mask ? mask->spriteRenderer() : nullptr;
    // Without a sprite there is nothing to fade, but the completion must come.
    if (!renderer) {
        onScratchComplete.Invoke();
        return;
    }
    engine::Tweens::Fade(*renderer, 0.0f, kFadeSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self = engine::Ref<ScratchController>(this)] {
            if (ScratchController* watcher = self.get()) watcher->onScratchComplete.Invoke();
        });
}

}  // namespace Tarsk
