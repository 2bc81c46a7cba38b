/*
 * Plays haptics for game actions while the vibration switch is on. The switch is a field loaded
 * from and saved to the preferences, so the play methods test it without reading the store.
 */
#include "game/core/vibrate_manager.hpp"

#include "engine/storage/prefs.hpp"
#include "services/services.hpp"

namespace {

constexpr const char* kKey = "isVibrateEnabled";

}  // namespace

void VibrateManager::initVibrateStatus() {
    // With nothing stored the default 1 turns vibration on; a stored value other than 1 means off.
    isVibrateEnabled = engine::Prefs::GetInt(kKey, 1) == 1;
}

bool VibrateManager::ToggleVibrateStatus() {
    isVibrateEnabled = !isVibrateEnabled;
    // Written as 1 or 0 to match the == 1 test at loading, so the choice survives the next enable.
    engine::Prefs::SetInt(kKey, isVibrateEnabled ? 1 : 0);
    return isVibrateEnabled;
}

void VibrateManager::VibrateClick() {
    if (isVibrateEnabled) services::Services::Device().PlayHaptic(services::HapticFeedback::Selection);
}

void VibrateManager::VibrateScratch() {
    if (isVibrateEnabled) services::Services::Device().PlayHaptic(services::HapticFeedback::LightImpact);
}

void VibrateManager::VibrateHammer() {
    if (isVibrateEnabled) services::Services::Device().PlayHaptic(services::HapticFeedback::MediumImpact);
}

void VibrateManager::VibrateCoin() {
    if (isVibrateEnabled) services::Services::Device().Vibrate(20, 75, true);
}

void VibrateManager::VibrateCollect() {
    if (isVibrateEnabled) services::Services::Device().Vibrate(50, std::nullopt, true);
}
