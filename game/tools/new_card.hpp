#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/connection.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "game/tools/new_tool_draw.hpp"

// A scratch card of the drag-and-drop kit, on its own mask. The active card
// hands its mask to the tool tip, chimes every valueScratchMax of worked
// progress (the first after 0.05), and is done at 90 % worked off (erase) or
// 10 % left (restore): it switches itself off, shows as finished, hides (erase)
// and raises OnComplete once.
//
// It comes alive a frame after it is enabled (activation, scale 1, listening);
// switched off before then, that pending start is dropped, so a card listens
// at most once and only while enabled. Its own resets of the mask (becoming
// active or not) are not the player's progress: they neither chime nor finish it.
class NewCard : public engine::Component {
public:
    static constexpr float kFirstChimeAfter = 0.05f;
    static constexpr float kEraseDone = 0.9f;
    static constexpr float kRestoreDone = 0.1f;

    // Taken from the card's own object at every enable; without one the card does nothing.
    engine::Ref<engine::ScratchMask> scratchCardManager;
    bool isActive = true;
    engine::Ref<NewToolDraw> tool;
    engine::Hook<> OnComplete;
    // Copied from the mask at every enable.
    engine::ScratchMode mode = engine::ScratchMode::Erase;
    engine::AudioClip audioScratch;
    float valueScratch = 0.3f;
    float valueScratchMax = 0.4f;
    float pro = 0.0f;

    NewCard();

    void SetActiveCard(bool active);
    void PlayAudio(const engine::AudioClip& audio);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ComeAlive();
    void OnScratchProgress(float progress);
    void Finish();
    bool IsRestore() const { return mode == engine::ScratchMode::Restore; }

    engine::Connection progress_;
    engine::SequenceHandle comingAlive_;
};
