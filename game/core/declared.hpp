#pragma once

// Core classes that authored objects and older content still name. They keep
// their fields and operations so that such data stays valid, but nothing in
// the game calls them and none of them does anything.

#include <functional>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/image.hpp"

class AudioPlayer : public engine::Component {
public:
    std::vector<engine::AudioClip> audioClips{};
    float additionalDelay{};

protected:
    void OnCreated() override {}
    void OnEnabled() override {}
    void OnDisabled() override {}

private:
    void PlayNextClip() {}
    void StopAudio() {}

    engine::Ref<engine::AudioSource> audioSource{};
    int currentClipIndex{};
};

class EventsManager {
public:
    // The events' handlers are never called, so keeping them would only hold
    // their targets alive: subscribing is accepted and forgotten.
    struct Event {
        void Subscribe(const std::function<void()>& /*handler*/) {}
        void Unsubscribe(const std::function<void()>& /*handler*/) {}
    };

    EventsManager() = delete;

    static inline std::function<void()> onApplyReward{};
    static inline std::function<void()> onNextStage{};
    static inline std::function<void(float)> onSkipFunctionality{};
    static inline std::function<void()> saveScroll{};

    static inline Event levelComplete{};
    static inline Event handleAudios{};
    static inline Event DeleteProgress{};

    static void onLevelComplete() {}
    static void onSaveScroll() {}
    static void onHandleAudios() {}
    static void onDeleteProgress() {}
    static void ApplyReward() {}
    static void NextStage() {}
    static void SkipFunctionality(float /*t*/) {}
};

class Extensions {
public:
    Extensions() = delete;

    static void FadeIn(engine::Image& /*fadeImage*/, const std::function<void()>& /*onComplete*/,
                       float /*duration*/) {}
    static void FadeOut(engine::Image& /*fadeImage*/, const std::function<void()>& /*onComplete*/,
                        float /*duration*/) {}
    static void PopIn(engine::Transform& /*popImage*/, const std::function<void()>& /*onComplete*/) {}
    static void PopInTask(engine::Transform& /*popImage*/, const std::function<void()>& /*onComplete*/,
                          float /*decreaseValue*/) {}
    static void PopOut(engine::Transform& /*popImage*/, const std::function<void()>& /*onComplete*/) {}
    static void PoppingLoop(engine::Transform& /*popImage*/) {}
    static void Popping(engine::Transform& /*popImage*/, int /*loopCount*/) {}
    static void UnPopScale(engine::Transform& /*popImage*/) {}
    static void PlaceOnPosition(engine::Transform& /*placeImage*/) {}
};

class ProgressKeysManager {
public:
    ProgressKeysManager() = delete;

    static int LevelStage() { return 0; }
    static void SetLevelStage(int /*value*/) {}
    static bool IsCleanListActive() { return false; }
    static void SetIsCleanListActive(bool /*value*/) {}
    static bool ActivateCleanList() { return false; }
    static void SetActivateCleanList(bool /*value*/) {}
    static bool IsUpdateCleanList() { return false; }
    static void SetIsUpdateCleanList(bool /*value*/) {}
    static int LevelIndex() { return 0; }
    static void SetLevelIndex(int /*value*/) {}
};
