#pragma once

#include "engine/core/component.hpp"
#include "engine/core/connection.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/scratch/scratch_mask.hpp"

namespace Tarsk {

// Watches one scratch-off mask of a second-family task and turns its progress
// into one completion. The mask is worked by the player through its own input
// or by a scratch tool; this component only listens, from its first update on.
//
// Erase mode: progress rises from 0; at `maxPercent` or above the mask's
// sprite fades to alpha 0 over 0.5 s of game time (Linear), then
// onScratchComplete. Restore mode: the mask is filled first (progress 1) and
// painted back; at `maxPercent` or below onScratchComplete comes at once.
// `curProcess` is what the scratch tools read for the bar: the last progress,
// then 1 (erase) or 0 (restore) once complete. A mask without a sprite to fade
// completes at once.
class ScratchController : public engine::Component {
public:
    bool isApplyProcess = true;  // counted by the multi-mask scratch tool
    bool isRestore = false;
    float maxPercent = 0.0f;  // the threshold on the progress fraction, 0 to 1
    float curProcess = 0.0f;
    engine::Ref<engine::ScratchMask> _scratchCardManager;
    engine::Hook<> onScratchComplete;
    bool _isComplete = false;

    ScratchController();

    // Fades the mask out and then raises onScratchComplete; the watcher is
    // complete from here on.
    void FadeEffect();

protected:
    void OnFirstUpdate() override;

private:
    void ProgressOnOnCompleted(float progress);

    engine::Connection progress_;
};

}  // namespace Tarsk
