/*
 * Keeps the vibration switch in memory for the haptic calls, reloading it whenever the component
 * is enabled.
 */
#pragma once

#include "game/core/singleton.hpp"

// Haptic feedback under the player's vibration switch.
class VibrateManager : public Singleton<VibrateManager> {
public:
    // Setting this directly lasts only until the next enable; ToggleVibrateStatus also stores it.
    bool isVibrateEnabled = true;

    void initVibrateStatus();
    bool ToggleVibrateStatus();

    void VibrateClick();
    void VibrateScratch();
    void VibrateHammer();
    void VibrateCoin();
    void VibrateCollect();

protected:
    void OnEnabled() override { initVibrateStatus(); }
};
