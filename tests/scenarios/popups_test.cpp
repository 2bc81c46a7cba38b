// Two launches over one store. In the first, a player who has finished two of
// the first vehicle's four stages looks at the stage list (three stages open,
// the fourth locked), replays the first stage and is taken on to the third;
// switches vibration off in the settings; gives five stars, is taken to the
// store page and comes back. The second launch remembers all of it: no rating
// button, no vibration, the same stages open.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/screen.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "game/core/audio_manager.hpp"
#include "game/core/vibrate_manager.hpp"
#include "game/level/basic_task.hpp"
#include "game/screens/switch_on.hpp"
#include "game/screens/top_bar.hpp"
#include "game/screens/ui_cleanlist.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/screens/ui_rateus.hpp"
#include "game/screens/ui_setting.hpp"
#include "game/tools/tap_on_collider.hpp"
#include "tests/scenarios/player_hands.hpp"

namespace {

using game_test::GameWorld;

constexpr int kVibration = 2;
// Where each stage's part lies, clear of the popups' buttons.
constexpr engine::Vector3 kPart{-1.5f, -3.0f, 0.0f};
// From a tap on a part to the next stage's part taking taps: the task closes,
// the stage moves on 0.5 s later, the next stage shows 0.5 s after that and
// its part listens 0.7 s after it shows.
constexpr double kTapToNextPart = 1.8;
// A popup's panel pops in.
constexpr double kPopIn = 0.4;

// One task, done by a tap on its part, as a player sees it through the
// stage's overlay camera. A tap elsewhere, on a popup's button for one, leaves it.
game_test::StageBuilder TapPartStage() {
    return [](engine::GameObject& root, CarStage& stage) {
        scenario::OverlayCamera(root, stage);
        auto& task = scenario::TaskObject(root, "part").AddComponent<BasicTask>();
        task.isClickable = false;
        task.transform().SetPosition(kPart);
        task.gameObject().AddComponent<engine::BoxCollider2D>().SetSize({1.5f, 1.5f});
        task.gameObject().AddComponent<TapOnCollider>().onTap.AddAuthored(engine::Ref<zTask>(task),
                                                                          &zTask::OnTaskComplete, 0);
        stage._tasks.push_back(&task);
    };
}

// A launch of a vehicle of four such stages, with sound and vibration, on the
// gameplay screen at the vehicle's stored furthest stage.
std::unique_ptr<GameWorld> Launch(engine::MemoryKeyValueStore& store) {
    auto world =
        std::make_unique<GameWorld>(store,
                                    std::vector<std::vector<game_test::StageBuilder>>{
                                        {TapPartStage(), TapPartStage(), TapPartStage(), TapPartStage()}},
                                    [](GameWorld& w) {
                                        auto& audioObject = w.scene.CreateObject("AudioManager");
                                        auto& audio = audioObject.AddComponent<AudioManager>();
                                        audio.audioSource = &audioObject.AddComponent<engine::AudioSource>();
                                        audio.click = engine::AudioClip::Create("click", 0.1f);
                                        w.scene.CreateObject("VibrateManager").AddComponent<VibrateManager>();
                                    });
    UILoading::Hide();
    UIGameplay::Show();
    world->manager->PlaytLevelStage(0, -1);
    world->Run(kTapToNextPart);
    return world;
}

void TapThePart(GameWorld& world) {
    world.Tap(scenario::ScreenOf(kPart.x, kPart.y));
    world.Run(kTapToNextPart);
}

TopBar& Bar() {
    return *UIGameplay::Instance()->topBar;
}

void Open(GameWorld& world, const engine::Button& topBarButton) {
    world.Tap(topBarButton);
    world.Run(kPopIn);
}

int Haptics(const GameWorld& world) {
    int n = 0;
    for (const auto& call : world.services.device.Calls())
        n += std::holds_alternative<services::HapticPlayed>(call);
    return n;
}

// Whether each listed stage can be started, in order.
std::vector<bool> Playable() {
    std::vector<bool> playable;
    for (const auto& button : UICleanlist::Instance()->listBtnClean)
        if (button->gameObject().activeSelf()) playable.push_back(button->btnPlay->gameObject().activeSelf());
    return playable;
}

switch_ON& VibrationSwitch() {
    for (switch_ON* s : UISetting::Instance()->gameObject().GetComponentsInChildren<switch_ON>())
        if (s->id == kVibration) return *s;
    throw std::logic_error("the settings have no vibration switch");
}

TEST(Popups, APlayerReplaysAStageSwitchesVibrationOffRatesAndIsRememberedAtTheNextLaunch) {
    engine::Screen::Set(1080, 1920);
    engine::MemoryKeyValueStore store;
    {
        std::unique_ptr<GameWorld> first = Launch(store);
        GameWorld& world = *first;
        TapThePart(world);
        TapThePart(world);
        ASSERT_EQ(world.Running(), "v0s2");

        Open(world, *Bar()._btnClearnList);
        EXPECT_EQ(Playable(), (std::vector<bool>{true, true, true, false}));
        world.Tap(*UICleanlist::Instance()->listBtnClean[0]->btnPlay);
        world.Run(kTapToNextPart);
        EXPECT_EQ(world.Running(), "v0s0") << "the replay";
        TapThePart(world);
        EXPECT_EQ(world.Running(), "v0s2") << "on at the furthest stage, not the one after the replay";
        EXPECT_EQ(store.GetInt("StageUnlock_0"), 2);

        Open(world, *Bar()._btnSetting);
        world.Tap(VibrationSwitch());
        EXPECT_EQ(store.GetInt("isVibrateEnabled", -1), 0);
        const int haptics = Haptics(world);
        world.Tap(*UISetting::Instance()->btnBack);
        world.Run(kPopIn);
        EXPECT_EQ(Haptics(world), haptics) << "no haptic once vibration is off";

        engine::GameObject& rateButton = Bar()._btnRate->gameObject();
        Open(world, *Bar()._btnRate);
        world.services.device.ClearCalls();
        world.Tap(*UIRateus::Instance()->listStar[4]);
        std::vector<std::string> opened;
        for (const auto& call : world.services.device.Calls())
            if (const auto* url = std::get_if<services::UrlOpened>(&call)) opened.push_back(url->url);
        EXPECT_EQ(opened, std::vector<std::string>{"https://store.example.com/apps/com.example.restoration"});
        EXPECT_EQ(store.GetInt("Rateus"), 1);
        EXPECT_FALSE(rateButton.activeSelf());

        // The store app takes the screen for a second.
        world.scene.SetFocus(false);
        world.Run(1.0);
        world.scene.SetFocus(true);
        EXPECT_EQ(store.GetInt("noAdsFocus"), 2);
        EXPECT_TRUE(world.manager->isPlay) << "the rating popup closed while the player was away";
        EXPECT_EQ(world.Running(), "v0s2");
    }

    std::unique_ptr<GameWorld> second = Launch(store);
    GameWorld& world = *second;
    EXPECT_FALSE(Bar()._btnRate->gameObject().activeSelf()) << "hidden from the start";
    EXPECT_EQ(world.Running(), "v0s2");
    Open(world, *Bar()._btnSetting);
    EXPECT_FALSE(VibrationSwitch().isOn);
    const int haptics = Haptics(world);
    world.Tap(*UISetting::Instance()->btnBack);
    world.Run(kPopIn);
    EXPECT_EQ(Haptics(world), haptics) << "vibration stays off";
    Open(world, *Bar()._btnClearnList);
    EXPECT_EQ(Playable(), (std::vector<bool>{true, true, true, false}));
}

}  // namespace
