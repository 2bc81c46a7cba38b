/*
 * Keeps the chosen option of a part kind in the preferences, under a key built from the vehicle
 * number and the kind. Reading checks the stored index against the caller's option count. Clearing
 * deletes the key before it triggers ChangeSprite, so a listener that reads again finds no choice.
 */
#include "game/rewards/part_choice.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/prefs.hpp"
#include "game/core/eventon.hpp"
#include "game/core/game_event.hpp"
#include "game/level/level_manager.hpp"

namespace PartChoice {

std::string Key(int level, SpritesType kind) {
    std::optional<std::string_view> name = engine::EnumMemberName(kind);
    // For example, level 3 with the unnamed kind value 20 gives car_3-20.
    std::string kindText = name ? std::string(*name) : std::to_string(static_cast<int>(kind));
    return "car_" + std::to_string(level) + "-" + kindText;
}

std::string KeyOfRunningVehicle(SpritesType kind) {
    LevelManager* level = LevelManager::Instance();
    return Key(level ? level->levelCurrent : 0, kind);
}

std::optional<int> ReadRunning(SpritesType kind, std::size_t options, const char* reader) {
    const std::string key = KeyOfRunningVehicle(kind);
    // The presence test keeps an absent key apart from a stored 0, which is a real choice of the
    // first option.
    if (!engine::Prefs::HasKey(key)) return std::nullopt;
    const int index = engine::Prefs::GetInt(key);
    if (index >= 0 && static_cast<std::size_t>(index) < options) return index;
    engine::Log::Warning(std::string(reader) + ": \"" + key + "\" holds " + std::to_string(index) +
                         ", not one of its " + std::to_string(options) + " options; ignored");
    return std::nullopt;
}

void ClearRunning(SpritesType kind) {
    engine::Prefs::DeleteKey(KeyOfRunningVehicle(kind));
    Eventon<GameEvent>::Trigger(GameEvent::ChangeSprite);
}

}  // namespace PartChoice
