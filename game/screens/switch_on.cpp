/*
 * Keeps one settings switch in step with the manager that owns the setting. Enabling the object
 * reads the manager's state and places the knob without a slide; a tap toggles the manager, takes
 * over the state it returns and slides the knob across. The manager's state is the one that
 * counts, and isOn is the copy that SetSwitch draws.
 */
#include "game/screens/switch_on.hpp"

#include <cmath>
#include <string>

#include "engine/core/log.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/button.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/vibrate_manager.hpp"
#include "game/screens/click_feedback.hpp"

namespace {

constexpr float kSlideSeconds = 0.25f;

// The settings template passes these same numbers as ids, so both must change together.
enum : int { kSound = 0, kMusic = 1, kVibration = 2 };

void MissingManager(int id) {
    engine::Log::Warning("switch_ON " + std::to_string(id) +
                         ": no manager holds this switch; it keeps what it shows");
}

}  // namespace

void switch_ON::OnEnabled() {
    // Measured once, while value is still 0: a later switch-on may find the knob part-way through
    // a slide and would shorten the travel. An authored x of -40 gives 40.
    if (value == 0.0f)
        if (engine::GameObject* knob = icon.get()) value = std::fabs(knob->transform().localPosition().x);
    ReadState();
    SetSwitch(0.0f);
}

void switch_ON::OnFirstUpdate() {
    if (engine::Button* button = GetComponent<engine::Button>())
        tap_ = button->onClick.AddListener(*this, &switch_ON::OnTap);
}

// Another id keeps its authored state; so does a switch whose manager is missing.
void switch_ON::ReadState() {
    switch (id) {
        case kVibration:
            if (const VibrateManager* vibrate = VibrateManager::Instance()) {
                isOn = vibrate->isVibrateEnabled;
                return;
            }
            break;
        case kMusic:
        case kSound:
            if (AudioManager::Instance()) {
                isOn = id == kMusic ? AudioManager::MusicOn() : AudioManager::SoundOn();
                return;
            }
            break;
        default:
            return;
    }
    MissingManager(id);
}

// With the manager missing, isOn stays as it was and SetSwitch redraws the same state; an unknown
// id does the same without a warning.
void switch_ON::OnTap() {
    switch (id) {
        case kVibration:
            if (VibrateManager* vibrate = VibrateManager::Instance())
                isOn = vibrate->ToggleVibrateStatus();
            else
                MissingManager(id);
            break;
        case kMusic:
        case kSound:
            if (AudioManager* audio = AudioManager::Instance())
                isOn = id == kMusic ? audio->ToggleMusicStatus() : audio->ToggleSoundStatus();
            else
                MissingManager(id);
            break;
        default:
            break;
    }
    SetSwitch(kSlideSeconds);
    // After the toggle: a switch turned off is the first to fall silent.
    PlayClickFeedback();
}

void switch_ON::SetSwitch(float time) {
    if (engine::Image* background = img.get()) background->SetSprite(isOn ? spOn : spOff);
    engine::GameObject* knob = icon.get();
    // The background already shows the state, so a switch without a knob still works.
    if (!knob) return;
    if (auto* picture = knob->GetComponent<engine::Image>()) picture->SetSprite(isOn ? iconOn : iconOff);
    // A slide still under way must not carry the knob back after this one ends.
    engine::Tweens::KillAll(knob->transform());
    // On is the positive side: a value of 40 sends the knob to 40 for on and -40 for off.
    engine::Tweens::LocalMoveX(knob->transform(), isOn ? value : -value, time);
}
