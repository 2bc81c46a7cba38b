/*
 * Opens the shared panel and hands its skip button to the latest caller, so one click does not
 * answer for several choices.
 */
#include "game/rewards/ui_reward.hpp"

#include "engine/core/log.hpp"

namespace Tarsk {

void UIReward::Init(std::function<void()> onSkip) {
    gameObject().SetActive(true);
    engine::Button* skip = skipBtn.get();
    if (!skip) {
        engine::Log::Warning("UIReward \"" + gameObject().name() + "\": no skip button to wire");
        return;
    }
    skip->onClick.RemoveAllListeners();
    skip->onClick
        .AddListener([self = engine::Ref<UIReward>(this), onSkip = std::move(onSkip)] {
            // The panel goes off before onSkip runs, so a callback that shows it again is not
            // undone.
            if (UIReward* panel = self.get()) panel->gameObject().SetActive(false);
            if (onSkip) onSkip();
        })
        .Release();
}

}  // namespace Tarsk
