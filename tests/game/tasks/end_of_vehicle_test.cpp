// The closing sequence of a vehicle: confetti, horn, engine, then the level
// manager moves on by itself.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_log.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "game/tasks/global/rewarded_at_bus_end.hpp"
#include "game/tasks/global/rewarded_at_car_end.hpp"
#include "tests/game/support/level_fixture.hpp"

namespace {

using game_test::kFrame;
using game_test::LevelWorld;

// Seconds of game time from `EndTask` to each step, within a frame.
struct EndCase {
    std::string what;
    // Written to the store as isSoundEnabled; when off, nothing is heard but the steps keep their
    // times.
    bool soundOn;
    bool sources;
    std::map<std::string, double> heard;  // clip -> when it started
    double nextStage;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of its
// raw bytes.
void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.what;
}

class EndOfVehicleTest : public ::testing::Test {
protected:
    // Vehicle 0 has `stages` stages and is played from `stage`; the end task
    // sits in the scene beside the running stage.
    void Start(int stages, int stage) {
        // The old world goes first; the assignment below alone would build the new one while the
        // old was still alive.
        world.reset();
        world = std::make_unique<LevelWorld>(store, std::vector<int>{stages, 1});
        world->manager->PlaytLevelStage(0, stage);
        world->Run(1.0);
        auto& object = world->scene.CreateObject("end");
        end = &object.AddComponent<RewardedAtCarEnd>();
        auto& confetti = object.CreateChild("confetti");
        end->confettiParticles = &confetti;
        // Starts true, so that the enable step, run again by the switching off and on below, can
        // be seen to clear it.
        end->contClicked = true;
        object.SetActive(false);
        object.SetActive(true);
    }

    engine::AudioSource& Source(const std::string& clip, float seconds) {
        auto& source = end->gameObject().CreateChild(clip).AddComponent<engine::AudioSource>();
        source.SetClip(engine::AudioClip::Create(clip, seconds));
        return source;
    }

    bool Confetti() const { return end->confettiParticles->activeSelf(); }

    // Steps until the running stage index changes (or `limit` seconds pass)
    // and answers how long after the call that was.
    double UntilNextStage(double since, double limit = 20.0) {
        const int stage = world->manager->stageCurrent;
        // The limit counts from `since`, not from this call, and a result of `limit` or more means
        // that no change was seen in time.
        while (world->manager->stageCurrent == stage && engine::Time::timeAsDouble() - since < limit)
            world->scene.Step(kFrame);
        return engine::Time::timeAsDouble() - since;
    }

    // Outlives the world built on it: members are destroyed in reverse order, so `world` goes
    // before the store.
    engine::MemoryKeyValueStore store;
    engine::LogCapture log;
    std::unique_ptr<LevelWorld> world;
    // Belongs to the scene inside `world`, so a new Start() leaves an old copy of this pointer
    // dangling.
    RewardedAtCarEnd* end = nullptr;
};

class EndTimings : public EndOfVehicleTest, public ::testing::WithParamInterface<EndCase> {};

// Runs the sequence for one case and compares when each clip starts and when the stage changes, to
// within one frame. With clips of 1.2 s, 2.0 s and 3.0 s, the horn sounds at 1.0, the engine
// starts at 1.0 + 1.2 = 2.2, it idles at 2.2 + 2.0 = 4.2, and the stage changes 2.5 s later at
// 6.7, before the idle clip is over.
TEST_P(EndTimings, EachStepTakesItsClipsLengthHeardOrNot) {
    const EndCase& c = GetParam();
    store.SetInt("isSoundEnabled", c.soundOn ? 1 : 0);
    Start(3, 0);
    EXPECT_FALSE(Confetti()) << "switched on: the confetti is put away";
    EXPECT_FALSE(end->contClicked);
    if (c.sources) {
        end->carHorn = &Source("horn", 1.2f);
        end->carStart = &Source("engine start", 2.0f);
        end->carIdle = &Source("engine idle", 3.0f);
    }
    engine::AudioLog::Of(world->scene).Clear();
    const double since = engine::Time::timeAsDouble();
    end->EndTask();
    EXPECT_TRUE(Confetti());
    EXPECT_NEAR(UntilNextStage(since), c.nextStage, kFrame);
    EXPECT_EQ(world->manager->stageCurrent, 1);

    const auto& plays = engine::AudioLog::Of(world->scene).plays();
    ASSERT_EQ(plays.size(), c.heard.size());
    for (const auto& play : plays) {
        SCOPED_TRACE(play.clip);
        ASSERT_TRUE(c.heard.count(play.clip));
        EXPECT_NEAR(play.realTime - since, c.heard.at(play.clip), kFrame);
    }
}

// Sound off keeps the 6.7 s; with no sources the 1.2 + 2.0 s of horn and engine start drop out,
// leaving 3.5 s.
INSTANTIATE_TEST_SUITE_P(
    Sequences, EndTimings,
    ::testing::Values(
        EndCase{"sound on", true, true, {{"horn", 1.0}, {"engine start", 2.2}, {"engine idle", 4.2}}, 6.7},
        EndCase{"sound off", false, true, {}, 6.7}, EndCase{"no sources", true, false, {}, 3.5}));

TEST_F(EndOfVehicleTest, SwitchedOffMidWayItIsCancelledAndWaitsForANewCall) {
    const std::vector<std::pair<std::string, std::function<void(RewardedAtCarEnd&, bool)>>> switches = {
        {"the object", [](RewardedAtCarEnd& e, bool on) { e.gameObject().SetActive(on); }},
        {"the component", [](RewardedAtCarEnd& e, bool on) { e.SetEnabled(on); }},
    };
    for (const auto& [what, set] : switches) {
        SCOPED_TRACE(what);
        Start(3, 0);
        const double since = engine::Time::timeAsDouble();
        end->EndTask();
        // After 2 s the sequence is under way and its last step, at 3.5 s, is still to come.
        world->Run(2.0);
        set(*end, false);
        EXPECT_GE(UntilNextStage(since, 10.0), 10.0) << "no LoadNextStage";
        set(*end, true);
        EXPECT_FALSE(Confetti());
        EXPECT_GE(UntilNextStage(since, 20.0), 20.0) << "nothing until EndTask is called again";
    }
}

// The calls come at 0 and 0.5 s, so the vehicle is finished at 3.5 and 4.0 s. The checks fall at
// 3.75 and 4.25 s, then at 8.9 and 9.1 s: past 3.5 + 5 = 8.5, where the first call's step would
// have come, and on either side of 4.0 + 5 = 9.0.
TEST_F(EndOfVehicleTest, TwoCallsAtTheLastStageFinishTheVehicleTwiceAndTheNextFollowsTheSecond) {
    Start(1, 0);
    const double since = engine::Time::timeAsDouble();
    end->EndTask();
    world->Run(0.5);
    end->EndTask();
    world->Run(3.5 - 0.5 / 2);
    EXPECT_EQ(log.Count("End Car"), 1) << "the first, 3.5 s after its call";
    world->Run(0.5);
    EXPECT_EQ(log.Count("End Car"), 2) << "and the second";
    EXPECT_EQ(store.GetInt("LevelUnlock"), 1) << "unlocked once";
    EXPECT_EQ(store.GetInt(LevelManager::StageUnlockKey(0)), 0);
    world->Run(4.0 + 5.0 - 0.1 - (engine::Time::timeAsDouble() - since));
    EXPECT_EQ(world->manager->levelCurrent, 0) << "the first call's 5 s step was cancelled by the second";
    world->Run(0.2);
    EXPECT_EQ(world->manager->levelCurrent, 1) << "5 s after the second";
}

TEST_F(EndOfVehicleTest, WithoutALevelManagerTheLastStepOnlyWarns) {
    Start(3, 0);
    engine::DestroyImmediate(world->manager->gameObject());
    end->EndTask();
    // The checks at 3.4 s and 3.6 s lie on either side of the last step at 3.5 s.
    world->Run(3.4);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "no level manager"));
    world->Run(0.2);
    EXPECT_EQ(log.Count("no level manager"), 1);
}

TEST_F(EndOfVehicleTest, TheBusAndTheCarShareTheSequence) {
    Start(3, 0);
    auto& object = world->scene.CreateObject("bus end");
    RewardedAtBusEnd& bus = object.AddComponent<RewardedAtBusEnd>();
    const double since = engine::Time::timeAsDouble();
    bus.EndTask();
    EXPECT_NEAR(UntilNextStage(since), 3.5, kFrame);
}

}  // namespace
