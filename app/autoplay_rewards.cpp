#include <algorithm>
#include <vector>

#include "app/autoplay.hpp"
#include "engine/ui/button.hpp"
#include "game/level/car_task.hpp"
#include "game/rewards/ui_reward.hpp"
#include "game/screens/ui_gameplay.hpp"

namespace app {
namespace {

// The option a player takes: the second one shown, or the only one.
constexpr std::size_t kOption = 1;

}  // namespace

// The panel stays up while the video of the option plays; the player waits.
bool Autoplay::ChooseRewardOption(Tarsk::CarTask& task) {
    const UIGameplay* gameplay = UIGameplay::Instance();
    const Tarsk::UIReward* panel = gameplay ? gameplay->uIReward.get() : nullptr;
    if (!panel || !panel->gameObject().activeInHierarchy()) return false;
    if (&task == choseIn_.get()) return true;
    std::vector<const engine::Button*> shown;
    for (const auto& button : panel->btnRewards)
        if (button && button->gameObject().activeInHierarchy()) shown.push_back(button.get());
    if (shown.empty()) return false;
    choseIn_ = &task;
    TapUi(*shown[std::min(kOption, shown.size() - 1)]);
    return true;
}

}  // namespace app
