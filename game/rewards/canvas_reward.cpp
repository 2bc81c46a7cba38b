/*
 * Runs a choice panel whose option clicks end in Reward, directly for the free option and through
 * a rewarded video for a paid one. Reward writes the index to the preferences under the running
 * vehicle's key and only then triggers ChangeSprite, so a listener that reads the key finds the
 * new value. The first update clears the earlier choice before it wires the buttons. Closing takes
 * another path: it asks the stage for the next task, hides the content and raises onSkip, and
 * stores nothing.
 */
#include "game/rewards/canvas_reward.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/storage/prefs.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/core/eventon.hpp"
#include "game/core/extension.hpp"
#include "game/core/game_event.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/level_manager.hpp"
#include "game/rewards/part_choice.hpp"
#include "game/screens/click_feedback.hpp"

namespace {

constexpr float kNextTaskAfterClose = 1.5f;

}  // namespace

void CanvasReward::OnFirstUpdate() {
    ClearData();
    if (engine::Button* close = btnClose.get())
        close->onClick.AddListener(*this, &CanvasReward::CloseClickHandler).Release();

    // With three buttons, 0 is free and 1 and 2 are paid; with two, both are paid and no free
    // badge shows.
    const bool withFreeOption = btnRewards.size() > 2;
    for (std::size_t i = 0; i < btnRewards.size(); ++i) {
        btnReward* option = btnRewards[i].get();
        if (!option) continue;
        // A button past the end of the sprite list gets an empty sprite: with 3 buttons and 2
        // sprites, i = 2 is not used as an index.
        option->SetUI(withFreeOption && i == 0,
                      i < rewardSprites.size() ? rewardSprites[i] : engine::Sprite{});
    }
    Wire(1, [](CanvasReward& panel) { panel.PaidClickHandler(1); });
    if (withFreeOption) {
        Wire(2, [](CanvasReward& panel) { panel.PaidClickHandler(2); });
        Wire(0, [](CanvasReward& panel) { panel.FreeClickHandler(); });
    } else {
        Wire(0, [](CanvasReward& panel) { panel.PaidClickHandler(0); });
    }
}

void CanvasReward::Wire(std::size_t button, std::function<void(CanvasReward&)> handler) {
    // An absent option is passed over quietly; only an option that exists but lacks its Button
    // component is logged.
    if (button >= btnRewards.size() || !btnRewards[button]) return;
    engine::Button* target = btnRewards[button]->button();
    if (!target) {
        engine::Log::Warning("CanvasReward: option " + std::to_string(button) + " has no button");
        return;
    }
    // The listener holds a reference that it checks on each click, so it does nothing once the
    // panel is gone.
    target->onClick
        .AddListener([self = engine::Ref<CanvasReward>(this), handler = std::move(handler)] {
            if (CanvasReward* panel = self.get()) handler(*panel);
        })
        .Release();
}

void CanvasReward::ClearData() {
    PartChoice::ClearRunning(_spritesType);
}

void CanvasReward::CloseReward() {
    if (engine::GameObject* content = main.get()) content->SetActive(false);
}

void CanvasReward::CloseClickHandler() {
    if (LevelManager* level = LevelManager::Instance())
        if (CarStage* stage = level->tempStage.get()) stage->LoadTaskWithDelay(kNextTaskAfterClose);
    CloseReward();
    onSkip.Invoke();
}

void CanvasReward::FreeClickHandler() {
    PlayClickFeedback();
    Reward(0);
}

// The request runs on the advertising manager, so the choice still arrives when
// the panel has been hidden meanwhile; a panel that is gone takes it with it.
void CanvasReward::PaidClickHandler(int index) {
    PlayClickFeedback();
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        engine::Log::Warning("CanvasReward: no advertising manager to show a video; nothing is chosen");
        return;
    }
    ads->StartSequence(ads->WaitShowVideo([self = engine::Ref<CanvasReward>(this), index] {
        if (CanvasReward* panel = self.get()) panel->Reward(index);
    }));
}

void CanvasReward::Reward(int index) {
    engine::Log::Info("Reward: " + std::to_string(index));
    engine::Prefs::SetInt(PartChoice::KeyOfRunningVehicle(_spritesType), index);
    Eventon<GameEvent>::Trigger(GameEvent::ChangeSprite);
    onRewarded.Invoke();
    // Switched off (by onRewarded's wiring or earlier), the panel drops the
    // delayed hook, as its timed steps would be stopped anyway.
    if (!gameObject().activeInHierarchy() || IsDestroyPending()) return;
    // onRewarded has already been raised here, so the two hooks keep their order even when
    // delayTime is 0.
    Extension::StartDelayAction(*this, delayTime, [this] { withoutDelayedRewarded.Invoke(); });
}
