#include <algorithm>
#include <string>
#include <utility>

#include "app/game_scene.hpp"
#include "app/observer.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/level_manager.hpp"
#include "game/rewards/show_rewarded.hpp"

namespace app {
namespace {

bool SameChoice(const CarReward& a, const CarReward& b) {
    return a.spritesType == b.spritesType && a.id == b.id;
}

}  // namespace

// The list is read again from the store at every stage start and switched with
// the vehicle; only an entry that a choice of the running stage has just taken
// was chosen now.
void Observer::WatchCarRewards() {
    const LevelManager* level = game_.levelManager;
    if (!level) return;
    const std::vector<CarReward>& now = level->carRewards;
    const bool sameVehicle = level->levelCurrent == carRewardsVehicle_;
    const bool changed =
        !std::equal(now.begin(), now.end(), carRewards_.begin(), carRewards_.end(), SameChoice);
    if (sameVehicle && !changed) return;
    const std::vector<CarReward> before = std::exchange(carRewards_, now);
    carRewardsVehicle_ = level->levelCurrent;
    const CarStage* stage = level->tempStage.get();
    if (!sameVehicle || !stage) return;
    for (const CarReward& entry : now) {
        if (std::any_of(before.begin(), before.end(),
                        [&](const CarReward& b) { return SameChoice(b, entry); }))
            continue;
        for (const auto* choice : stage->gameObject().GetComponentsInChildren<Tarsk::ShowRewarded>(true)) {
            if (choice->_spritesType != entry.spritesType || choice->curReward != entry.id) continue;
            ++partsChosen_;
            const auto kind = engine::EnumMemberName(entry.spritesType);
            Say("part chosen for " + VehicleName(carRewardsVehicle_) + ": " +
                std::string(kind.value_or("part")) + " option " + std::to_string(entry.id + 1) + " of " +
                std::to_string(choice->_rewardExtensions.size()));
            break;
        }
    }
}

}  // namespace app
