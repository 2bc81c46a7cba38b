#pragma once

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "game/core/singleton.hpp"

// One-shot clips and background music under the player's sound and music switches.
class AudioManager : public Singleton<AudioManager> {
public:
    // Read from the store at the manager's first use or its start, whichever
    // comes first: a listening source made before the manager has started
    // already hears the stored switch, whatever order the scene makes them in.
    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClip popOn;
    engine::AudioClip popOff;
    engine::AudioClip click;
    engine::Ref<engine::AudioSource> musicSource;
    std::vector<engine::AudioClip> homeMusic;
    std::vector<engine::AudioClip> gameplayMusic;

    void Play(const engine::AudioClip& audioClip);
    void PopOn() { Play(popOn); }
    void PopOff() { Play(popOff); }
    void PlayMusicHome();
    void PlayMusicGamePlay();
    void StopMusic();
    void PlayMusic();
    bool ToggleSoundStatus();
    bool ToggleMusicStatus();

    // The switch as the current manager holds it, or as stored when there is none.
    static bool SoundOn();
    static bool MusicOn();

protected:
    void OnFirstUpdate() override;

private:
    void ReadSwitches();
    static bool SwitchOn(bool AudioManager::*field, const char* key);
    void PlayMusicFrom(const std::vector<engine::AudioClip>& clips);

    bool switchesRead_ = false;
};
