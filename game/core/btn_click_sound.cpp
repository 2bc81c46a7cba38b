/*
 * Adds one click listener to the object's button at the first update; an object without a button
 * is left alone.
 */
#include "game/core/btn_click_sound.hpp"

#include "game/core/audio_manager.hpp"
#include "game/core/vibrate_manager.hpp"

void BtnClickSound::OnFirstUpdate() {
    _button = gameObject().GetComponent<engine::Button>();
    if (engine::Button* button = _button.get()) {
        button->onClick
            .AddListener([] {
                // Managers are looked up at each click, so a missing one costs only its own
                // effect.
                if (AudioManager* audio = AudioManager::Instance()) audio->Play(audio->click);
                if (VibrateManager* vibrate = VibrateManager::Instance()) vibrate->VibrateClick();
            })
            .Release();
    }
}
