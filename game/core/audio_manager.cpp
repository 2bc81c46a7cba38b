/*
 * Plays one-shots and looping music through two separate sources, each behind its own stored
 * switch. The instance methods that depend on a switch first make sure it has been read, so they
 * may be called before the first update. From then on the fields are the working copy, and a
 * toggle writes its new value back to the store.
 */
#include "game/core/audio_manager.hpp"

#include "engine/random/random.hpp"
#include "engine/storage/prefs.hpp"
#include "game/core/eventon.hpp"
#include "game/core/game_event.hpp"

namespace {

constexpr const char* kSoundKey = "isSoundEnabled";
constexpr const char* kMusicKey = "isMusicEnabled";

}  // namespace

void AudioManager::OnFirstUpdate() {
    ReadSwitches();
    PlayMusicHome();
    Eventon<GameEvent>::Trigger(GameEvent::ChangeSound);
}

void AudioManager::ReadSwitches() {
    if (switchesRead_) return;
    switchesRead_ = true;
    isSoundEnabled = engine::Prefs::GetInt(kSoundKey, 1) == 1;
    isMusicEnabled = engine::Prefs::GetInt(kMusicKey, 1) == 1;
}

bool AudioManager::SoundOn() {
    return SwitchOn(&AudioManager::isSoundEnabled, kSoundKey);
}

bool AudioManager::MusicOn() {
    return SwitchOn(&AudioManager::isMusicEnabled, kMusicKey);
}

// The member pointer picks the field and the key its stored value, so both switches follow one
// path. A switch never stored counts as on.
bool AudioManager::SwitchOn(bool AudioManager::*field, const char* key) {
    if (AudioManager* manager = Instance()) {
        manager->ReadSwitches();
        return manager->*field;
    }
    return engine::Prefs::GetInt(key, 1) == 1;
}

void AudioManager::Play(const engine::AudioClip& audioClip) {
    ReadSwitches();
    if (!isSoundEnabled) return;
    if (engine::AudioSource* source = audioSource.get()) source->PlayOneShot(audioClip);
}

void AudioManager::PlayMusicHome() {
    ReadSwitches();
    // Stopping comes before the tests, so with music off or an empty list the previous track still
    // ends.
    StopMusic();
    if (isMusicEnabled && !homeMusic.empty()) PlayMusicFrom(homeMusic);
}

void AudioManager::PlayMusicGamePlay() {
    ReadSwitches();
    StopMusic();
    // An empty list has nothing to choose from; the draw below would index past it.
    if (isMusicEnabled && !gameplayMusic.empty()) PlayMusicFrom(gameplayMusic);
}

void AudioManager::PlayMusicFrom(const std::vector<engine::AudioClip>& clips) {
    engine::AudioSource* source = musicSource.get();
    if (!source) return;
    // The upper bound excludes the last clip of the list, as the game always has.
    const int index = engine::Random::Range(0, static_cast<int>(clips.size()) - 1);
    source->SetClip(clips[static_cast<std::size_t>(index)]);
    source->SetLoop(true);
    source->Play();
}

void AudioManager::StopMusic() {
    if (engine::AudioSource* source = musicSource.get()) source->Stop();
}

// Starts the source with the clip it already holds; no new one is drawn.
void AudioManager::PlayMusic() {
    ReadSwitches();
    if (!isMusicEnabled) return;
    if (engine::AudioSource* source = musicSource.get()) source->Play();
}

bool AudioManager::ToggleSoundStatus() {
    // The stored value must be read before the flip: with 0 stored and no read yet, the default
    // true would become false and the toggle would change nothing.
    ReadSwitches();
    isSoundEnabled = !isSoundEnabled;
    engine::Prefs::SetInt(kSoundKey, isSoundEnabled ? 1 : 0);
    Eventon<GameEvent>::Trigger(GameEvent::ChangeSound);
    return isSoundEnabled;
}

bool AudioManager::ToggleMusicStatus() {
    ReadSwitches();
    isMusicEnabled = !isMusicEnabled;
    engine::Prefs::SetInt(kMusicKey, isMusicEnabled ? 1 : 0);
    if (isMusicEnabled) {
        // Music turned back on starts from the home list, even if a gameplay clip was playing
        // before.
        PlayMusicHome();
    } else {
        StopMusic();
    }
    return isMusicEnabled;
}
