/*
 * Plays the click sound and haptic through their managers, skipping either one whose manager is
 * absent.
 */
#include "game/screens/click_feedback.hpp"

#include "game/core/audio_manager.hpp"
#include "game/core/vibrate_manager.hpp"

void PlayClickFeedback() {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(audio->click);
    if (VibrateManager* vibrate = VibrateManager::Instance()) vibrate->VibrateClick();
}
