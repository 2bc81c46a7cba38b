#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "game/level/z_task.hpp"

namespace Quillon::Velvane::BusLevel {

// The bus's stickers scraped off one after another. A sticker is offered by
// switching on its TapOnCollider and its hint ring; the wiring of its tap
// calls `DisplayHints` (which plays "Scrap{k}" for the k-th call and, 1.5 s
// later, hides sticker k-1 and offers sticker k) and `RemoveSticker` (a
// scrape sound). 1.5 s after the last sticker the task ends: the rings go
// off, onCompletion is raised and the stage moves to its next task.
//
// A start allows one end: a sticker scraped again before the end, or an end
// asked for after `Complete`, changes nothing. A task without stickers or
// rings ends by itself 1.5 s after it starts. `sticker_count` is not reset by
// a later start; every index it picks is checked.
class StickerScrapper : public zTask {
public:
    std::vector<engine::Ref<engine::GameObject>> stickersCirclers;    // a hint ring a sticker
    std::vector<engine::Ref<engine::GameObject>> stickersTransforms;  // each with a TapOnCollider
    engine::Ref<engine::Animator> stickerAnimator;
    engine::Hook<> onStart;
    engine::Hook<> onCompletion;
    std::vector<engine::AudioClip> stickerSounds;
    engine::Ref<engine::AudioSource> audioSource;  // its own; nothing plays on it
    bool performing = false;
    int total = 0;          // stickers still to remove
    int sticker_count = 0;  // scrape states played so far

    void StartTask(CarStage* stage) override;
    void RemoveSticker();
    void PlayScrapSound();
    void DisplayHints(bool display);
    void GetStickersInfo();
    void StageCompleted();
    void Complete();

protected:
    void OnCreated() override;

private:
    float GetCurrentAnimationLength(const std::string& animationName) const;
    // Sticker `index` tappable and its ring shown, each when there is one.
    void Offer(std::size_t index);
    void EndLater();

    bool warnedEmpty_ = false;
};

}  // namespace Quillon::Velvane::BusLevel
