/*
 * Takes today's calendar entry on the rewards panel first, then one spin of the wheel per showing
 * of the panel.
 */
#include "app/autoplay.hpp"
#include "app/demo_rewards.hpp"
#include "app/game_scene.hpp"

namespace app {

bool Autoplay::UseRewardsPanel() {
    const auto* panel = game_.scene.FindFirst<demo::RewardsPanel>();
    if (!panel || !panel->Shown()) {
        rewardsShown_ = false;
        return false;
    }
    if (!rewardsShown_) {
        rewardsShown_ = true;
        spinOwed_ = true;
    }
    if (const engine::Button* entry = panel->TodaysEntry(); entry && entry->IsInteractable()) {
        TapUi(*entry);
        return true;
    }
    const SpinController* wheel = panel->wheel.get();
    if (!wheel || !wheel->gameObject().activeInHierarchy()) return false;
    // The player watches the wheel until it stops.
    if (wheel->IsSpinning()) return true;
    const engine::Button* start = wheel->btnStart.get();
    // spinOwed_ is renewed only after the panel has been seen hidden, so once the spin is used a
    // panel left open returns false and Decide moves on.
    if (!spinOwed_ || !start || !start->IsInteractable()) return false;
    spinOwed_ = false;
    TapUi(*start);
    return true;
}

}  // namespace app
