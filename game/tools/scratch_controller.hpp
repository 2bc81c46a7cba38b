#pragma once

#include "engine/core/component.hpp"
#include "engine/core/connection.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scratch/scratch_mask.hpp"

// Drives one scratch-off mask of a first-model task: scratches it at the
// pointer (or at a tool's tip), turns its progress into `percentage`, and
// completes once when that reaches `maxPercent`: an erased mask fades out
// first, then `onScratchComplete` is raised and the companions switch on.
//
// `percentage` is the worked-off fraction (in restore mode the painted-back
// one) plus |percentageOffset|, so with the defaults the controller reads 0.15
// untouched and completes at 85 %. Only with `isPercentage` set can progress
// complete it; otherwise only Complete() does.
class ScratchController : public engine::Component {
public:
    // When set, the mask is scratched under this object instead of the pointer.
    engine::Ref<engine::GameObject> tool;
    // Sprite pixels added to the scratch point; a tool tip is scratched exactly.
    engine::Vector2 offset;
    engine::Ref<engine::ScratchMask> _scratchCardManager;
    engine::Hook<> onScratchComplete;
    // Game time after the first update until scratching is switched on; at 0 or
    // below only an outside ActiveScratchCard() switches it on.
    float timeDelay = 0.75f;
    engine::Ref<engine::SpriteRenderer> otherSprite;
    bool isAutoComplete = false;
    bool isAutoProgress = false;
    bool isPercentage = false;
    float percentageOffset = 0.15f;
    engine::Ref<engine::GameObject> uiObject;
    float maxPercent = 1.0f;
    float startingPercent = 0.0f;
    engine::Ref<engine::ScratchMask> otherScratchCard;
    engine::Ref<engine::ScratchMask> otherScratchCard1;
    bool isHaptic = false;
    engine::Ref<engine::GameObject> toolAudio;
    // Least game time between two haptic pulses.
    static constexpr float callInterval = 0.03f;

    bool isComplete = false;
    float lastUpdateTime = 0.0f;
    float percentage = 0.0f;
    float lastProgress = 0.0f;
    bool scratchCardInput = false;

    void ActiveScratchCard();
    float GetProgress() const { return percentage; }
    bool IsCompleted() const { return isComplete; }
    // Drives the mask to its finished state and completes, once.
    void Complete();
    // Finished (true) or starting (false) state of the mask, whatever its mode.
    void FillScratchCard(bool isFill);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFirstUpdate() override;
    void OnUpdate() override;

private:
    void ProgressOnOnCompleted(float progress);
    void OnThresholdCrossed();
    void InvokeComplete();

    engine::Connection progress_;
};
