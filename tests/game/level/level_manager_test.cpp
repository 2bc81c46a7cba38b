/*
 * Plays vehicles and stages through the level manager and checks both what runs and what is
 * stored. Progress lives in the store under "LevelUnlock" for the furthest vehicle and
 * "StageUnlock_" plus the vehicle index for its furthest stage. A play call sets the current
 * indices at once, but the stage object appears half a second later, and a finished vehicle waits
 * five seconds before the next one. The tests therefore advance game time with Run before they
 * look at the running stage.
 */
#include "game/level/level_manager.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/tween/tweens.hpp"
#include "game/core/extension.hpp"
#include "tests/game/support/level_fixture.hpp"

namespace {

using game_test::kFrame;
using game_test::LevelWorld;
using game_test::StageName;
using Keys = std::map<std::string, int>;

// The store belongs to the fixture and not to the world, so progress survives a rebuild and can be
// filled in before the manager starts.
class LevelManagerTest : public ::testing::Test {
protected:
    void Store(const Keys& keys) {
        for (const auto& [k, v] : keys) store.SetInt(k, v);
    }
    void ExpectKeys(const Keys& keys) {
        // The fallback of -99 makes a missing key fail instead of passing as 0. Keys that are not
        // listed are not looked at.
        for (const auto& [k, v] : keys) EXPECT_EQ(store.GetInt(k, -99), v) << k;
    }
    // Each entry is the number of stages of one vehicle, so {3, 2} gives vehicle 0 three stages
    // and vehicle 1 two.
    void Build(const std::vector<int>& stages) {
        // Assigning alone would build the new world while the old one still exists; the reset
        // makes sure the two never overlap.
        world.reset();
        world = std::make_unique<LevelWorld>(store, stages);
    }
    void Run(double seconds) { world->Run(seconds); }
    std::string Running() const { return world->Running(); }

    engine::MemoryKeyValueStore store;
    engine::LogCapture log;
    // Declared after the store and the log, so it is destroyed before them.
    std::unique_ptr<LevelWorld> world;
    LevelManager* manager() const { return world->manager; }
};

TEST_F(LevelManagerTest, StartsFromTheStoredFurthestVehicle) {
    Store({{"LevelUnlock", 2}});
    Build({1, 1, 1});
    EXPECT_EQ(manager()->levelUnlock, 2);
    EXPECT_EQ(manager()->levelCurrent, 2);
    EXPECT_EQ(manager()->stageCurrent, 0);
}

TEST_F(LevelManagerTest, TheStageTemplateIsInstantiatedHalfASecondAfterPlayUnderTheManagerAtTheOrigin) {
    Build({3, 2});
    manager()->PlaytLevelStage(1, 1);
    EXPECT_TRUE(manager()->isPlay);
    EXPECT_TRUE(log.Contains("FadeLoading"));
    // Stops one frame short of the half second, so the next frame pins down the moment of loading.
    Run(0.5 - kFrame);
    EXPECT_EQ(Running(), "");
    Run(kFrame);
    ASSERT_EQ(Running(), "v1s1");
    EXPECT_EQ(manager()->tempStage->gameObject().parent(), &manager()->gameObject());
    EXPECT_EQ(manager()->tempStage->transform().position(), engine::Vector3(0, 0, 0));
}

// Each case: stored keys, a road of calls, then where play stands and the keys.
struct Road {
    const char* name;
    std::vector<int> stages;
    Keys stored;
    std::function<void(LevelManager&)> calls;
    int vehicle;
    int stage;
    Keys after;
};

TEST_F(LevelManagerTest, RoadsThroughTheVehicleTable) {
    const Road roads[] = {
        {"an index past the last vehicle reads that index's key, then plays vehicle 0 from stage 0",
         {2, 2},
         {{"StageUnlock_0", 1}},
         [](LevelManager& m) { m.PlaytLevelStage(2, -1); },
         0,
         0,
         {{"StageUnlock_0", 1}}},
        {"a stage above the last plays the last",
         {3},
         {},
         [](LevelManager& m) { m.PlaytLevelStage(0, 7); },
         0,
         2,
         {}},
        {"a negative stage other than -1 plays stage 0",
         {3},
         {{"StageUnlock_0", 2}},
         [](LevelManager& m) { m.PlaytLevelStage(0, -5); },
         0,
         0,
         {}},
        {"no stage given plays the stored furthest stage",
         {4},
         {{"StageUnlock_0", 2}},
         [](LevelManager& m) { m.PlaytLevelStage(0, -1); },
         0,
         2,
         {}},
        {"finishing a replayed stage keeps the furthest and plays it",
         {7},
         {{"StageUnlock_0", 5}},
         [](LevelManager& m) {
             // Stage 2 is behind the furthest, 5. Finishing it jumps to 5, not to 3, and leaves
             // the key alone.
             m.PlaytLevelStage(0, 2);
             m.LoadNextStage();
         },
         0,
         5,
         {{"StageUnlock_0", 5}}},
        {"finishing the furthest stage moves the furthest on",
         {3},
         {{"StageUnlock_0", 1}},
         [](LevelManager& m) {
             // -1 resolves to the stored stage 1; finishing it stores and plays 2, the last of the
             // three.
             m.PlaytLevelStage(0, -1);
             m.LoadNextStage();
         },
         0,
         2,
         {{"StageUnlock_0", 2}}},
        {"two finishes before the next stage exists advance two stages",
         {4},
         {},
         [](LevelManager& m) {
             // No time passes between these calls, so no stage object exists yet. Progress counts
             // from the current index: 0 to 1, then 1 to 2.
             m.PlaytLevelStage(0, 0);
             m.LoadNextStage();
             m.LoadNextStage();
         },
         0,
         2,
         {{"StageUnlock_0", 2}}},
        {"finishing the last stage of a vehicle behind the furthest leaves LevelUnlock and resets its stage",
         {2, 2, 2},
         {{"LevelUnlock", 2}, {"StageUnlock_0", 1}},
         [](LevelManager& m) {
             // Stage 1 is the last of vehicle 0, so play moves to vehicle 1. The furthest vehicle
             // is already 2 and stays, while the stage key of vehicle 0 goes from 1 back to 0.
             m.PlaytLevelStage(0, 1);
             m.LoadNextStage();
         },
         1,
         0,
         {{"LevelUnlock", 2}, {"StageUnlock_0", 0}}},
        {"finishing the furthest vehicle unlocks the next",
         {1, 3},
         {},
         [](LevelManager& m) {
             // With nothing stored the furthest vehicle is 0, the one being finished, so it rises
             // to 1.
             m.PlaytLevelStage(0, 0);
             m.LoadNextStage();
         },
         1,
         0,
         {{"LevelUnlock", 1}, {"StageUnlock_0", 0}}},
        {"finishing the last vehicle while it is the furthest unlocks past the table and wraps to vehicle 0",
         {1, 1},
         {{"LevelUnlock", 1}},
         [](LevelManager& m) {
             // "LevelUnlock" becomes 2 although the last index is 1. Playing index 2 then falls
             // back to vehicle 0, as in the first road.
             m.PlaytLevelStage(1, 0);
             m.LoadNextStage();
         },
         0,
         0,
         {{"LevelUnlock", 2}, {"StageUnlock_1", 0}}},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // Keys left by the previous road would change where this one starts. The new ones must be
        // stored before Build, because the manager reads "LevelUnlock" when it starts.
        store.DeleteAll();
        Store(road.stored);
        Build(road.stages);
        LevelManager& m = *manager();
        road.calls(m);
        // Long enough for the 0.5 s load and the 5 s next-vehicle step.
        Run(6.0);
        EXPECT_EQ(m.levelCurrent, road.vehicle);
        EXPECT_EQ(m.stageCurrent, road.stage);
        ASSERT_TRUE(m.tempStage);
        EXPECT_EQ(Running(), StageName(road.vehicle, road.stage));
        ExpectKeys(road.after);
    }
}

TEST_F(LevelManagerTest, TheEndOfAVehicleShowsTheNextLevelButtonAndStartsTheNextVehicleFiveSecondsLater) {
    Build({1, 2});
    manager()->PlaytLevelStage(0, 0);
    Run(0.5);
    manager()->LoadNextStage();
    EXPECT_TRUE(log.Contains("End Car"));
    EXPECT_TRUE(world->NextLevelButtonShown());
    // The current vehicle does not change during the wait; it moves exactly at the five-second
    // mark, and its stage needs another half second to load.
    Run(5.0 - kFrame);
    EXPECT_EQ(manager()->levelCurrent, 0);
    Run(kFrame);
    EXPECT_EQ(manager()->levelCurrent, 1);
    EXPECT_FALSE(world->NextLevelButtonShown());
    Run(0.5);
    EXPECT_EQ(Running(), "v1s0");
}

TEST_F(LevelManagerTest, NextLevelWithinTheFiveSecondsStartsTheNextVehicleOnce) {
    Build({1, 1, 1});
    manager()->PlaytLevelStage(0, 0);
    Run(0.5);
    manager()->LoadNextStage();
    Run(2.0);
    manager()->NextLevel();
    // Runs well past the original five-second mark. If the waiting step were still alive after
    // NextLevel, it would advance a second time, to vehicle 2, which is why the table has three
    // vehicles.
    Run(10.0);
    EXPECT_EQ(manager()->levelCurrent, 1);
    EXPECT_EQ(Running(), "v1s0");
}

TEST_F(LevelManagerTest, TheNextStageDestroysTheRunningOneBeforeItsPendingStepsRun) {
    Build({3});
    manager()->PlaytLevelStage(0, 0);
    Run(0.5);
    CarStage* first = manager()->tempStage.get();
    ASSERT_NE(first, nullptr);
    bool ran = false;
    // The delay of 0.25 s is shorter than the 0.5 s load. The action would run if the old stage
    // lived until its replacement appeared, so the flag shows that the old stage goes first.
    Extension::StartDelayAction(*first, 0.25f, [&] { ran = true; });
    manager()->LoadNextStage();
    Run(0.5);
    EXPECT_FALSE(ran);
    EXPECT_EQ(Running(), "v0s1");
    EXPECT_EQ(world->scene.FindAll<CarStage>(true).size(), 1u);
}

TEST_F(LevelManagerTest, TheBaseCameraStaysShownOnlyForVehiclesZeroAndOneOfEveryFour) {
    Build({1, 1, 1, 1, 1});
    for (int vehicle : {0, 1, 2, 3, 4}) {
        manager()->PlaytLevelStage(vehicle, 0);
        // Each play call shows the base camera again at once; hiding comes only with the loaded
        // stage. Vehicle 3 checks this, as it starts with the camera hidden by vehicle 2.
        EXPECT_TRUE(world->baseCamera->activeSelf());
        Run(0.5);
        // Vehicles 0, 1 and 4 keep it shown; 2 and 3 hide it.
        EXPECT_EQ(world->baseCamera->activeSelf(), vehicle % 4 < 2) << vehicle;
    }
}

TEST_F(LevelManagerTest, PartChoicesAreStoredAsACompactJsonListAndReloadedWithTheVehicle) {
    Build({1, 1});
    manager()->PlaytLevelStage(1, 0);
    manager()->AddCarReward(SpritesType::bumper, 2);
    manager()->AddCarReward(SpritesType::paintColor, 1);
    // A second choice of the same kind replaces the first in place: bumper keeps its position
    // ahead of paintColor while its id goes from 2 to 4.
    manager()->AddCarReward(SpritesType::bumper, 4);
    EXPECT_EQ(engine::Prefs::GetString("rewards_level_1"),
              R"([{"spritesType":3,"id":4},{"spritesType":5,"id":1}])");

    // Vehicle 0 has no stored list, so switching to it empties the one in memory. Switching back
    // proves that the list comes from storage.
    manager()->PlaytLevelStage(0, 0);
    EXPECT_TRUE(manager()->carRewards.empty());
    manager()->PlaytLevelStage(1, 0);
    ASSERT_EQ(manager()->carRewards.size(), 2u);
    EXPECT_EQ(manager()->carRewards[0].spritesType, SpritesType::bumper);
    EXPECT_EQ(manager()->carRewards[0].id, 4);
}

TEST_F(LevelManagerTest, AStoredChoiceListThatIsNotOfThatShapeIsTakenAsEmpty) {
    Build({1});
    // Three ways to fail: text that does not parse, an object where a list is expected, and a
    // field of the wrong type.
    for (const char* text : {"not json", R"({"spritesType":3,"id":4})", R"([{"spritesType":"x","id":1}])"}) {
        engine::Prefs::SetString("rewards_level_0", text);
        // Filled beforehand, so that an empty list afterwards can only come from the load.
        manager()->carRewards = {CarReward{SpritesType::tyres, 9}};
        manager()->PlaytLevelStage(0, 0);
        EXPECT_TRUE(manager()->carRewards.empty()) << text;
        EXPECT_TRUE(log.Contains("rewards_level_0")) << text;
    }
}

TEST_F(LevelManagerTest, TheHookAsksForAnInterstitialOnlyWhenItCanAndAlwaysContinues) {
    struct Case {
        bool sdkStarted;
        bool loaderPresent;
        bool loadRequested;
    };
    // A load is requested only when the SDK has started and a loader is in the scene; either one
    // missing is enough to prevent it.
    for (Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        SCOPED_TRACE(testing::Message() << "started " << c.sdkStarted << ", loader " << c.loaderPresent);
        world.reset();
        world = std::make_unique<LevelWorld>(
            store, std::vector<int>{2},
            c.sdkStarted ? services::StartScript::AtOnce() : services::StartScript::Never());
        if (c.loaderPresent)
            world->scene.CreateObject("AdLoader").AddComponent<AdLoader>().interstitialId = "inter-unit";
        Run(kFrame);
        // Drops the calls made while starting up, so only those caused by playing and finishing a
        // stage are counted.
        world->services.ads.ClearCalls();
        manager()->PlaytLevelStage(0, 0);
        manager()->LoadNextStage();
        // The stage advances in all three cases, whether or not an ad could be requested.
        EXPECT_EQ(manager()->stageCurrent, 1);
        bool loadRequested = false;
        for (const auto& call : world->services.ads.Commands())
            if (std::holds_alternative<services::LoadRequested>(call)) loadRequested = true;
        EXPECT_EQ(loadRequested, c.loadRequested);
    }
}

}  // namespace

namespace {

TEST(LevelManagerTransition, EveryPlayRestartsTheTransitionCoverFromItsBeginning) {
    engine::MemoryKeyValueStore store;
    LevelWorld world(store, {2});
    float cover = -1.0f;
    auto& object = world.scene.CreateObject("Transition");
    world.manager->transitionTween = &object.AddComponent<engine::TweenAnimation>(
        [&cover](engine::GameObject&) {
            // The cover runs from 1 to 0 in half a second. The start value of -1 above lies
            // outside that range, so it cannot pass for a tweened value.
            return engine::Tweens::Value(1.0f, 0.0f, 0.5, [&cover](float v) { cover = v; });
        },
        false);
    world.manager->PlaytLevelStage(0, 0);
    world.Run(0.5);
    EXPECT_FLOAT_EQ(cover, 0.0f);
    world.manager->LoadNextStage();
    world.Run(game_test::kFrame);
    // One frame after the restart the value is close to 1 again; a tween that had merely finished
    // would still read 0.
    EXPECT_GT(cover, 0.9f);
}

}  // namespace

namespace {

TEST(LevelManagerBeforePlay, FinishingAStageWhenTheStoredVehicleIsPastTheTableChangesNothing) {
    engine::MemoryKeyValueStore store;
    // The table has vehicles 0 and 1, so index 2 points past it, a state that finishing the last
    // vehicle can leave behind.
    store.SetInt("LevelUnlock", 2);
    LevelWorld world(store, {1, 1});
    world.manager->LoadNextStage();
    EXPECT_EQ(store.GetInt("LevelUnlock"), 2);
    EXPECT_FALSE(store.HasKey("StageUnlock_2"));
    // Long enough for a five-second step and a load, had either been scheduled.
    world.Run(6.0);
    EXPECT_EQ(world.Running(), "");
}

}  // namespace
