/*
 * Looks up the running vehicle's choice of one kind in the level manager's list and returns it
 * only when the caller can use it as an index.
 */
#include "game/rewards/stored_reward.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "game/level/level_manager.hpp"

namespace StoredReward {

std::optional<int> Find(SpritesType kind, std::size_t options, const std::string& reader) {
    const LevelManager* level = LevelManager::Instance();
    if (!level) {
        engine::Log::Warning(reader + ": no level manager to read the part choices from");
        return std::nullopt;
    }
    const auto& rewards = level->carRewards;
    const auto entry = std::find_if(rewards.begin(), rewards.end(),
                                    [kind](const CarReward& r) { return r.spritesType == kind; });
    // Having no entry is the normal state before a choice, so it gives no warning.
    if (entry == rewards.end()) return std::nullopt;
    // With 3 options, ids 0 to 2 are returned, while 3 and -1 are ignored; with 0 options no id
    // passes.
    if (entry->id >= 0 && static_cast<std::size_t>(entry->id) < options) return entry->id;
    const std::optional<std::string_view> name = engine::EnumMemberName(kind);
    engine::Log::Warning(reader + ": the stored " + std::string(name.value_or("part")) + " choice " +
                         std::to_string(entry->id) + " is not one of its " + std::to_string(options) +
                         " options; ignored");
    return std::nullopt;
}

}  // namespace StoredReward
