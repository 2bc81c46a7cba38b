#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input_system.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/vibrate_manager.hpp"
#include "game/screens/store_page.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_loading.hpp"
#include "tests/game/screens/screen_world.hpp"

namespace screens_test {

// The gameplay screen open over a level manager (vehicles of empty stages),
// with the audio and vibration managers, and an event system that turns taps
// at screen points into clicks, as a player's finger would.
class PopupWorld : public ScreenWorld {
protected:
    explicit PopupWorld(const std::vector<int>& stagesPerVehicle = {3}) {
        StorePage::settings() = {};
        MakeManager();
        MakeLevels(stagesPerVehicle);
        scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        auto& audioObject = scene.CreateObject("AudioManager");
        audio = &audioObject.AddComponent<AudioManager>();
        audio->audioSource = &audioObject.AddComponent<engine::AudioSource>();
        audio->click = engine::AudioClip::Create("click", 0.1f);
        audio->popOn = engine::AudioClip::Create("pop in", 0.1f);
        audio->popOff = engine::AudioClip::Create("pop out", 0.1f);
        vibrate = &scene.CreateObject("VibrateManager").AddComponent<VibrateManager>();
        Start();
        UILoading::Hide();
        UIGameplay::Show();
        levels->isPlay = true;
    }
    ~PopupWorld() override { StorePage::settings() = {}; }

    // Opens a popup and lets its panel pop in; its first frame has run.
    template <class T>
    T& Opened() {
        T::Show();
        Run(0.4);
        return *T::Instance();
    }

    // A press and a release at the centre of where the element lies on the screen.
    void TapOn(const engine::Component& element) {
        const engine::Vector2 at = element.GetComponent<engine::RectTransform>()->screenRect().center();
        input.Press(at);
        scene.Step(kFrame);
        input.Release(at);
        scene.Step(kFrame);
    }

    int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& play : engine::AudioLog::Of(scene).plays()) n += play.clip == clip;
        return n;
    }
    int Clicks() { return Plays("click"); }
    int Haptics() const {
        int n = 0;
        for (const auto& call : services.device.Calls())
            n += std::holds_alternative<services::HapticPlayed>(call);
        return n;
    }
    std::vector<std::string> OpenedAddresses() const {
        std::vector<std::string> urls;
        for (const auto& call : services.device.Calls())
            if (const auto* opened = std::get_if<services::UrlOpened>(&call)) urls.push_back(opened->url);
        return urls;
    }
    void ClearFeedback() {
        engine::AudioLog::Of(scene).Clear();
        services.device.ClearCalls();
        log.Clear();
    }

    engine::InputSystem& input = engine::InputSystem::Of(scene);
    AudioManager* audio = nullptr;
    VibrateManager* vibrate = nullptr;
};

}  // namespace screens_test
