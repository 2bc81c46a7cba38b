/*
 * Offers one part choice on the shared gameplay panel and carries the picked option through to
 * storage and display. The first update claims the panel and rewires its buttons. A click asks the
 * advertising manager for a video, whose callback leads to Rewarded; that stores the option,
 * updates the renderers, hides the panel and raises onRewarded, in that order. The callbacks given
 * to the panel and the manager check their reference when they fire, since this component may be
 * gone by then.
 */
#include "game/rewards/show_rewarded.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/image.hpp"
#include "game/ads/ads_manager.hpp"
#include "game/level/level_manager.hpp"
#include "game/screens/ui_gameplay.hpp"

namespace Tarsk {

ShowRewarded::ShowRewarded() {
    RegisterOperation("ActiveWithDelay", &ShowRewarded::ActiveWithDelay);
}

void ShowRewarded::Warn(const std::string& text) const {
    engine::Log::Warning("ShowRewarded \"" + gameObject().name() + "\": " + text);
}

void ShowRewarded::ActiveWithDelay(float duration) {
    // An infinite duration would survive the clamp, so it counts as 0, as NaN does; a negative one
    // such as -2 is raised to 0.
    const double seconds = std::isfinite(duration) ? std::max(0.0f, duration) : 0.0;
    engine::Tweens::DelayedCall(*this, seconds, [this] { gameObject().SetActive(true); });
}

void ShowRewarded::OnFirstUpdate() {
    UIGameplay* gameplay = UIGameplay::Instance();
    UIReward* panel = gameplay ? gameplay->uIReward.get() : nullptr;
    if (!panel) {
        Warn("no part-choice panel on a gameplay screen; nothing is offered");
        return;
    }
    // Kept so that Rewarded hides the same panel that was filled here.
    panel_ = panel;
    const engine::Ref<ShowRewarded> self(this);
    panel->Init([self] {
        if (ShowRewarded* choice = self.get()) choice->onSkip.Invoke();
    });

    const std::size_t icons = _rewardExtensions.size();
    const std::size_t buttons = panel->btnRewards.size();
    if (icons > buttons)
        Warn("has " + std::to_string(icons) + " options but the panel only " + std::to_string(buttons) +
             " buttons; the others are not offered");
    for (std::size_t k = 0; k < buttons; ++k) {
        engine::Button* button = panel->btnRewards[k].get();
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        // A button left from a choice with more options would still show, and
        // answer for, an option of that other choice.
        const bool offered = k < icons;
        button->gameObject().SetActive(offered);
        // With 2 icons and 3 buttons, k = 2 stops here, which also keeps the icon index below in
        // range.
        if (!offered) continue;
        // Each handler captures its own copy of the index, so it still reports its button after
        // the loop has moved on.
        const int option = static_cast<int>(k);
        button->onClick
            .AddListener([self, option] {
                if (ShowRewarded* choice = self.get()) choice->OptionClicked(option);
            })
            .Release();
        engine::GameObject& object = button->gameObject();
        // The icon belongs to the first child, not to the button's own image; the count is tested
        // first because child 0 may not exist.
        engine::Image* icon =
            object.childCount() > 0 ? object.child(0).GetComponent<engine::Image>() : nullptr;
        if (icon)
            icon->SetSprite(_rewardExtensions[k]);
        else
            Warn("option button " + std::to_string(k) + " has no child image for its icon");
    }
}

void ShowRewarded::OptionClicked(int option) {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) {
        Warn("no advertising manager to show a video; nothing is chosen");
        return;
    }
    // The request runs on the advertising manager: a choice whose component is
    // gone by the time the video closes has nowhere to show and stores nothing.
    ads->ShowRewardedVideo([self = engine::Ref<ShowRewarded>(this), name = gameObject().name(), option] {
        if (ShowRewarded* choice = self.get())
            choice->Rewarded(option);
        else
            engine::Log::Warning("ShowRewarded \"" + name + "\": gone when its video closed; option " +
                                 std::to_string(option) + " is not stored");
    });
}

void ShowRewarded::Rewarded(int option) {
    // UpdateSpriteRenderers takes the option from curReward, so this has to be set before that
    // call.
    curReward = option;
    LevelManager* level = LevelManager::Instance();
    // Leaving here keeps the panel open and raises no hook.
    if (!level) {
        Warn("no level manager to store option " + std::to_string(option) + " in; nothing is chosen");
        return;
    }
    level->AddCarReward(_spritesType, option);
    UpdateSpriteRenderers();
    if (UIReward* panel = panel_.get()) panel->gameObject().SetActive(false);
    onRewarded.Invoke();
}

void ShowRewarded::UpdateSpriteRenderers() {
    // curReward starts at -1, and _sprites can be shorter than the icon list. With 3 icons and 2
    // sprites, option 2 is still stored and onRewarded still follows, but the renderers do not
    // change.
    if (curReward < 0 || static_cast<std::size_t>(curReward) >= _sprites.size()) {
        Warn("has no sprite for option " + std::to_string(curReward) + "; its renderers keep theirs");
        return;
    }
    for (const auto& renderer : _spriteRenderers)
        if (engine::SpriteRenderer* r = renderer.get())
            r->SetSprite(_sprites[static_cast<std::size_t>(curReward)]);
}

}  // namespace Tarsk
