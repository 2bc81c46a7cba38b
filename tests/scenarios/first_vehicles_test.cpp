// A player restores a first-model vehicle: taps a tap task, wipes a card, then
// sprays four floor mats clean, and the game moves on to the next vehicle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio_log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "game/level/basic_task.hpp"
#include "game/level/z_task.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/tasks/global/mats_clean.hpp"
#include "game/tools/scratch_controller.hpp"
#include "game/tools/z_tool.hpp"
#include "tests/game/support/game_world.hpp"
#include "tests/scenarios/player_hands.hpp"

namespace {

using engine::Vector3;
using game_test::GameWorld;
using game_test::StageBuilder;
using scenario::Card;
using scenario::OneTap;
using scenario::TaskObject;

// A tap task, then a task that follows one wiped card.
StageBuilder TapThenWipe() {
    // Nothing is built until the world calls the returned function with a root and a stage, so one
    // builder can be handed over before any scene exists.
    return [](engine::GameObject& root, CarStage& stage) {
        stage._tasks.push_back(&TaskObject(root, "tap").AddComponent<BasicTask>());
        auto& wipeObject = TaskObject(root, "wipe");
        auto& wipe = wipeObject.AddComponent<zTask>();
        wipe.isProgression = true;
        ScratchController& card = Card(wipeObject, "dust", {0, 0, 0});
        wipe._scratchCardManagers.push_back(card._scratchCardManager);
        // The card's completion is what ends this task. The mask is also registered with the task
        // on the line before, so both links must name the same card.
        card.onScratchComplete.AddAuthored(engine::Ref<zTask>(wipe), &zTask::OnTaskComplete, 0);
        stage._tasks.push_back(&wipe);
    };
}

// Four mats under a spray bottle that follows the finger.
StageBuilder SprayFourMats() {
    return [](engine::GameObject& root, CarStage& stage) {
        auto& object = TaskObject(root, "mats");
        auto& mats = object.AddComponent<MatsClean>();
        mats.isProgression = true;
        mats.sprayBottle = &object.CreateChild("bottle").AddComponent<zTool>();
        auto& particles = object.CreateChild("particles");
        // The particles start switched off, so the stage does not open with spray already showing.
        particles.SetActive(false);
        mats.sprayParticles = &particles;
        auto& sound = object.CreateChild("sound").AddComponent<engine::AudioSource>();
        sound.SetClip(engine::AudioClip::Create("spray", 0.5f));
        mats.sprayAudioSource = &sound;
        // The mats are 3 units apart in a square around the centre, so one stroke can be aimed at
        // a single mat.
        const std::vector<Vector3> spots = {
            {-1.5f, 1.5f, 0}, {1.5f, 1.5f, 0}, {-1.5f, -1.5f, 0}, {1.5f, -1.5f, 0}};
        for (std::size_t i = 0; i < spots.size(); ++i) {
            ScratchController& card = Card(object, "mat" + std::to_string(i), spots[i]);
            mats._scratchCardManagers.push_back(card._scratchCardManager);
            // A finished mat reports to OnScratchRemoved and not to OnTaskComplete, or the first
            // clean mat would end the stage. The task ends through onStageCompleted, wired after
            // the loop.
            card.onScratchComplete.AddAuthored(engine::Ref<MatsClean>(mats), &MatsClean::OnScratchRemoved);
        }
        mats.onStageCompleted.AddAuthored(engine::Ref<zTask>(mats), &zTask::OnTaskComplete, 0);
        stage._tasks.push_back(&mats);
    };
}

class Player {
public:
    explicit Player(GameWorld& world) : world_(world) {}

    // Looks at the running task and does what it asks: taps a tap task,
    // wipes the first card that is ready, or waits.
    void Act() {
        zTask* task = scenario::ShownTask(world_);
        // There may be no task on show, for instance between stages; the player then does nothing
        // and is asked again on the next round.
        if (!task) return;
        // A BasicTask is also a zTask, so the narrower type is tested first and the call ends
        // there. One call makes at most one tap or one wipe.
        if (dynamic_cast<BasicTask*>(task)) {
            world_.Tap();
            ++taps;
            return;
        }
        // A stroke is counted only when a ready card was in fact wiped, so rounds spent waiting do
        // not disturb the total.
        if (scenario::WipeReadyCard(world_, *task)) {
            ++wipes;
            return;
        }
    }

    int taps = 0;
    int wipes = 0;

private:
    GameWorld& world_;
};

TEST(FirstVehicles, APlayerTapsWipesAndSpraysThroughTheVehicleToTheNextOne) {
    engine::Screen::Set(1080, 1920);
    engine::MemoryKeyValueStore store;
    engine::LogCapture log;
    // The first vehicle has two stages and the second has one, so the run passes through v0s0,
    // v0s1 and v1s0.
    GameWorld world(store, {{TapThenWipe(), SprayFourMats()}, {OneTap()}});
    UILoading::Hide();
    UIGameplay::Show();
    world.manager->PlaytLevelStage(0, -1);

    Player player(world);
    // The value -1 means not yet sampled. It keeps the first reading taken during v0s1, which
    // cannot be recovered later because the key is back at 0 once the vehicle is finished.
    int storedAfterFirstStage = -1;
    // The limit of 200 rounds stops a stage that never ends from hanging the test; the assertion
    // after the loop then reports it.
    for (int tries = 0; !log.Contains("End Car") && tries < 200; ++tries) {
        world.Run(0.1);
        if (storedAfterFirstStage < 0 && world.Running() == "v0s1")
            storedAfterFirstStage = store.GetInt("StageUnlock_0");
        player.Act();
    }
    ASSERT_TRUE(log.Contains("End Car")) << "the vehicle never finished";
    EXPECT_EQ(player.taps, 1);
    // One stroke for the dust card and four for the mats make five. A higher count would mean that
    // a card needed a second stroke.
    EXPECT_EQ(player.wipes, 5) << "one stroke per card";
    EXPECT_EQ(storedAfterFirstStage, 1) << "the first stage was stored as passed";
    const auto& plays = engine::AudioLog::Of(world.scene).plays();
    EXPECT_TRUE(std::any_of(plays.begin(), plays.end(), [](const auto& p) { return p.clip == "spray"; }))
        << "the mats were sprayed";
    EXPECT_EQ(store.GetInt("LevelUnlock"), 1);
    EXPECT_EQ(store.GetInt("StageUnlock_0"), 0) << "a finished vehicle starts over from its first stage";

    // The end of the car is logged before the next one is in place, so the new vehicle is looked
    // for after a further wait.
    world.Run(5.6);
    EXPECT_EQ(world.manager->levelCurrent, 1);
    EXPECT_EQ(world.Running(), "v1s0");
}

}  // namespace
