/*
 * Scraping runs on two counters that the tap wiring advances separately: DisplayHints uses
 * sticker_count to pick the animation and the next sticker, while RemoveSticker lowers total and
 * decides when the end is due. What follows a scrape runs as a delayed action, so further taps can
 * come before an earlier action fires. The performing flag, raised by StartTask, lets one ending
 * through, either StageCompleted or Complete.
 */
#include "game/tasks/bus_level/sticker_scrapper.hpp"

#include "engine/core/log.hpp"
#include "engine/random/random.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/extension.hpp"
#include "game/level/car_stage.hpp"
#include "game/tasks/global/task_support.hpp"
#include "game/tools/tap_on_collider.hpp"

namespace Quillon::Velvane::BusLevel {
namespace {

// Both the hide-and-offer step and the end wait this long, so a change moves the two together.
constexpr float kScrapeSeconds = 1.5f;

}  // namespace

void StickerScrapper::OnCreated() {
    audioSource = GetComponent<engine::AudioSource>();
    if (!audioSource) audioSource = &gameObject().AddComponent<engine::AudioSource>();
}

void StickerScrapper::StartTask(CarStage* stage) {
    zTask::StartTask(stage);
    // Raised before the empty-list exit below, because StageCompleted returns at once while it is
    // false and the delayed end would do nothing.
    performing = true;
    total = static_cast<int>(stickersTransforms.size());
    onStart.Invoke();
    if (stickersTransforms.empty() || stickersCirclers.empty()) {
        // Nothing could ever be tapped through to the end; later, not inside
        // the start, so that the stage's next-task debounce is not taken here.
        if (!warnedEmpty_)
            engine::Log::Warning(gameObject().name() +
                                 ": no stickers or no hint rings; the task ends by itself");
        warnedEmpty_ = true;
        EndLater();
        return;
    }
    Offer(0);
}

void StickerScrapper::Offer(std::size_t index) {
    if (index < stickersTransforms.size())
        if (const engine::GameObject* sticker = stickersTransforms[index].get())
            if (TapOnCollider* tap = sticker->GetComponent<TapOnCollider>()) tap->SetEnabled(true);
    if (index < stickersCirclers.size()) TaskSupport::SetActive(stickersCirclers[index], true);
}

void StickerScrapper::DisplayHints(bool display) {
    ++sticker_count;
    if (stickersCirclers.empty()) return;
    TaskSupport::SetAllActive(stickersCirclers, display);
    if (engine::Animator* animator = stickerAnimator.get())
        animator->Play("Scrap" + std::to_string(sticker_count));
    // The count is captured by value, so another call during the wait cannot change which sticker
    // this one hides. With three stickers, count 1 hides index 0 and offers index 1; count 3 hides
    // index 2 and offers nothing.
    Extension::StartDelayAction(*this, kScrapeSeconds, [this, count = sticker_count] {
        const int stickers = static_cast<int>(stickersTransforms.size());
        if (count > 0 && count <= stickers)
            TaskSupport::SetActive(stickersTransforms[static_cast<std::size_t>(count - 1)], false);
        if (count < stickers) Offer(static_cast<std::size_t>(count));
    });
}

void StickerScrapper::RemoveSticker() {
    if (!performing) return;
    PlayScrapSound();
    --total;
    if (total <= 0) EndLater();
}

void StickerScrapper::EndLater() {
    // The end acts only while the task performs: a second one asked for by a
    // sticker scraped again, or one after Complete, finds it over.
    Extension::StartDelayAction(*this, kScrapeSeconds, [this] { StageCompleted(); });
}

void StickerScrapper::PlayScrapSound() {
    if (stickerSounds.empty()) return;
    const int pick = engine::Random::Range(0, static_cast<int>(stickerSounds.size()));
    if (AudioManager* audio = AudioManager::Instance())
        audio->Play(stickerSounds[static_cast<std::size_t>(pick)]);
}

void StickerScrapper::StageCompleted() {
    if (!performing) return;
    // Cleared before the listeners run, so one that calls Complete gets an immediate return and
    // the stage is not asked twice.
    performing = false;
    // This call counts too: after counts 1 to 3 for three stickers it plays "Scrap4", and its
    // delayed step finds 4 out of range and changes nothing.
    DisplayHints(false);
    const engine::Ref<StickerScrapper> self(this);
    onCompletion.Invoke();
    // A listener may have torn the stage down.
    if (!self) return;
    isCompleted = true;
    if (CarStage* stage = _stage.get()) stage->LoadNextTask();
}

// Leaves the rings alone and does not raise onCompletion; an end still waiting from EndLater then
// finds performing false.
void StickerScrapper::Complete() {
    if (!performing) return;
    performing = false;
    isCompleted = true;
    if (CarStage* stage = _stage.get()) stage->LoadNextTask();
}

void StickerScrapper::GetStickersInfo() {
    stickersTransforms.clear();
    for (const auto& ring : stickersCirclers)
        if (ring) stickersTransforms.push_back(ring);
}

float StickerScrapper::GetCurrentAnimationLength(const std::string& animationName) const {
    const engine::Animator* animator = stickerAnimator.get();
    return animator ? animator->GetClipLength(animationName) : 0.0f;
}

}  // namespace Quillon::Velvane::BusLevel
