/*
 * Steps a scene frame by frame to check how the coin pool hands out copies and flies them to a
 * target. The fixture sets up the vibration manager and the two markers once; Pool then builds the
 * pool under test and must run before FlyIn or Spawn, since the pool pointer starts null. FlyIn
 * starts a flight, Run lets time pass, and the outcome is read from the pool's copies and coin
 * count, the device's recorded commands, the log and a callback counter.
 */
#include "game/economy/collectting_pool.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "game/core/vibrate_manager.hpp"
#include "services/stand_in_services.hpp"

namespace {

// A power of two is exact in binary floating point, so adding up frames brings in no rounding
// drift; half a second is 32 frames.
constexpr double kFrame = 1.0 / 64;

// A pool of one template, "Coin" unless named otherwise, its markers, and the
// vibration manager the arrivals buzz through.
class PoolTest : public ::testing::Test {
protected:
    PoolTest() : prefs(store) {
        scene.CreateObject("VibrateManager").AddComponent<VibrateManager>();
        from = &scene.CreateObject("Chest");
        from->transform().SetPosition({-3.0f, -2.0f, 0.0f});
        to = &scene.CreateObject("Wallet");
        to->transform().SetPosition({2.0f, 4.0f, 0.0f});
    }

    // A new pool of `count` copies of one template, after its first update.
    void Pool(int count, bool expandable, const char* name = "Coin") {
        // Tests that loop over cases call this repeatedly; the old pool goes at once, so its
        // copies cannot fly or vibrate during the next case.
        if (pool) engine::DestroyImmediate(pool->gameObject());
        auto& object = scene.CreateObject("Pool");
        // Held inactive until the markers, durations and template are set; the step at the end
        // then runs the first update, where the copies are made.
        object.SetActive(false);
        pool = &object.AddComponent<CollecttingPool>();
        pool->startPos = &object.CreateChild("Start");
        pool->targetPos = &object.CreateChild("Target");
        pool->minAnimDuration = 0.5f;
        pool->maxAnimDuration = 1.0f;
        pool->preAllocations.push_back({coin(name), count, expandable});
        object.SetActive(true);
        scene.Step(kFrame);
    }

    static std::shared_ptr<engine::Prefab> coin(const char* name) {
        return std::make_shared<engine::Prefab>(name, [](engine::GameObject& root) {
            // A scale other than 1 lets a test tell a coin restored to its template's scale from
            // one reset to a default.
            root.transform().SetLocalScale({0.6f, 0.6f, 0.6f});
        });
    }

    void Run(double seconds) {
        // Rounds to the nearest whole frame: 3.0 seconds gives 192 steps.
        for (int frames = static_cast<int>(seconds / kFrame + 0.5); frames > 0; --frames) scene.Step(kFrame);
    }

    int Vibrations() const {
        int n = 0;
        // The device records other commands too, so only vibration requests are counted, from the
        // start of the test or the last ClearCalls.
        for (const auto& call : services.device.Commands())
            n += std::holds_alternative<services::VibrationRequested>(call) ? 1 : 0;
        return n;
    }

    // Flies `coins` and counts the callbacks into `called`.
    void FlyIn(int coins, int& called, const char* name = "Coin") {
        pool->CollectRewardAnimate(
            name, coins, from->transform(), to->transform(), [&called] { ++called; }, 0, 1.0f);
    }

    // Declaration order matters: prefs is built on store and services on scene, so each must come
    // after what it refers to.
    engine::MemoryKeyValueStore store;
    engine::ScopedPrefs prefs;
    engine::Scene scene;
    services::StandInServices services{scene};
    CollecttingPool* pool = nullptr;
    engine::GameObject* from = nullptr;
    engine::GameObject* to = nullptr;
    engine::LogCapture log;
};

TEST_F(PoolTest, CopiesAreMadeAtTheFirstUpdateSwitchedOffUnderThePoolAndNamedAfterTheirTemplate) {
    Pool(5, true);
    ASSERT_EQ(pool->pooledGobjects.size(), 5u);
    for (const auto& copy : pool->pooledGobjects) {
        EXPECT_EQ(copy->name(), "Coin");
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->parent(), &pool->gameObject());
    }
}

TEST_F(PoolTest, SpawnReusesAFreeCopyAndPlacesItAtTheGivenTransform) {
    Pool(5, true);
    // A turn about z shows that Spawn copies the rotation as well as the position.
    from->transform().SetEulerAngles({0.0f, 0.0f, 30.0f});
    engine::GameObject* first = pool->Spawn("Coin", from->transform());
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first, pool->pooledGobjects[0].get());
    EXPECT_EQ(first->transform().position(), from->transform().position());
    EXPECT_NEAR(first->transform().eulerAngles().z, 30.0f, 1e-3f);
    EXPECT_NE(pool->Spawn("Coin", from->transform()), first) << "a copy in use is not handed out again";
    first->SetActive(false);
    // Being switched off is what marks a copy as free. The second copy is still in use here, so
    // the first one is the match again and the list stays at five.
    EXPECT_EQ(pool->Spawn("Coin", from->transform()), first) << "a copy switched off is free again";
    EXPECT_EQ(pool->pooledGobjects.size(), 5u);
}

TEST_F(PoolTest, BeyondItsCopiesATemplateGivesMoreOnlyWhenExpandable) {
    struct Case {
        bool expandable;
        bool sixthGiven;
    };
    for (Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.expandable);
        // The log spans both cases, so a refusal line left from one could satisfy or break the
        // check in the other.
        log.Clear();
        Pool(5, c.expandable);
        std::set<engine::GameObject*> given;
        for (int i = 0; i < 5; ++i) given.insert(pool->Spawn("Coin", from->transform()));
        EXPECT_EQ(given.size(), 5u);
        // All five copies are still active, so the sixth request either grows the list to six or
        // returns null with the log line.
        engine::GameObject* sixth = pool->Spawn("Coin", from->transform());
        EXPECT_EQ(sixth != nullptr, c.sixthGiven);
        EXPECT_EQ(pool->pooledGobjects.size(), c.sixthGiven ? 6u : 5u);
        EXPECT_EQ(log.Contains("zzz Pooling null object : Coin"), !c.sixthGiven);
        if (sixth) {
            EXPECT_EQ(sixth->name(), "Coin");
        }
    }
}

TEST_F(PoolTest, ANameWithoutATemplateIsRefusedWithTheConsoleLine) {
    Pool(5, true);
    EXPECT_EQ(pool->Spawn("Gem", from->transform()), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "zzz Pooling null object : Gem"));
    // The coin template is expandable, yet an unknown name must not add a copy.
    EXPECT_EQ(pool->pooledGobjects.size(), 5u);
}

TEST_F(PoolTest, ThreeCoinsFlyToTheTargetBuzzEachAndCallBackOnceAfterTheThird) {
    Pool(5, true);
    int called = 0;
    FlyIn(3, called);
    EXPECT_TRUE(log.Contains("ZZ Start  -> Target"));
    // The pool flies coins to its own marker, which is first moved onto the transform the caller
    // passed.
    EXPECT_EQ(pool->target.get(), pool->targetPos.get());
    EXPECT_EQ(pool->targetPos->transform().position(), to->transform().position());
    std::vector<engine::GameObject*> coins;
    for (const auto& copy : pool->pooledGobjects)
        if (copy->activeSelf()) coins.push_back(copy.get());
    ASSERT_EQ(coins.size(), 3u);
    for (engine::GameObject* c : coins) {
        EXPECT_EQ(c->transform().localScale().x, 0.0f) << "a coin pops in from nothing";
        const engine::Vector3 off = c->transform().position() - from->transform().position();
        // Coins start scattered around the source, at most one unit away on each axis.
        EXPECT_LE(std::max({std::fabs(off.x), std::fabs(off.y), std::fabs(off.z)}), 1.0f);
    }
    // The earliest a coin can arrive: the shortest pop-in, the wait, the shortest flight.
    Run(0.1 + 0.25 + 0.5 - 2 * kFrame);
    EXPECT_EQ(Vibrations(), 0);
    int arrivedBeforeCallback = -1;
    // The limit of 200 frames, a little over three seconds, makes a callback that never comes fail
    // the check below instead of looping forever.
    for (int frame = 0; frame < 200 && called == 0; ++frame) {
        scene.Step(kFrame);
        // Keeps the count from the last frame without a callback. Two there and three afterwards
        // mean that the third arrival and the callback fell in the same frame.
        if (called == 0) arrivedBeforeCallback = Vibrations();
    }
    EXPECT_EQ(called, 1);
    EXPECT_EQ(arrivedBeforeCallback, 2) << "the callback waits for the third arrival";
    EXPECT_EQ(Vibrations(), 3);
    EXPECT_EQ(pool->Coins(), 3);
    for (engine::GameObject* c : coins) {
        EXPECT_FALSE(c->activeSelf()) << "an arrived coin is back in the pool";
        EXPECT_EQ(c->transform().position(), to->transform().position());
        EXPECT_FLOAT_EQ(c->transform().localScale().x, 0.6f);
    }
    // Two more seconds would expose a callback that fires again.
    Run(2.0);
    EXPECT_EQ(called, 1);
}

TEST_F(PoolTest, TheFlyInRunsOnGameTime) {
    Pool(5, true);
    int called = 0;
    engine::Time::SetTimeScale(0.0f);
    FlyIn(3, called);
    // At time scale zero 320 frames pass without an arrival; at normal scale the same flight then
    // finishes.
    Run(5.0);
    EXPECT_EQ(Vibrations(), 0);
    engine::Time::SetTimeScale(1.0f);
    Run(3.0);
    EXPECT_EQ(called, 1);
}

TEST_F(PoolTest, OnlyTheCoinsThatCouldBeSpawnedAreWaitedFor) {
    struct Case {
        const char* name;
        const char* asked;
        int coins;
        int flying;
        bool shortfall;
    };
    // The pool holds two copies and cannot grow, so five asked gives two flying and one warning.
    // Three of an unknown name also give one warning, not three, while zero or a negative count is
    // no shortfall and gives none.
    for (Case c :
         {Case{"five asked of a pool of two", "Coin", 5, 2, true},
          Case{"none of a name without a template", "Gem", 3, 0, true},
          Case{"a count of zero", "Coin", 0, 0, false}, Case{"a negative count", "Coin", -2, 0, false}}) {
        SCOPED_TRACE(c.name);
        log.Clear();
        // Device commands carry over between cases, whereas the coin count starts afresh with the
        // new pool.
        services.device.ClearCalls();
        Pool(2, false);
        int called = 0;
        FlyIn(c.coins, called, c.asked);
        // Even with nothing to wait for, the callback is deferred, so callers can rely on FlyIn
        // returning first.
        EXPECT_EQ(called, 0) << "never inside the call";
        int warnings = 0;
        for (const auto& entry : log.Entries()) warnings += entry.level == engine::LogLevel::Warning ? 1 : 0;
        EXPECT_EQ(warnings, c.shortfall ? 1 : 0);
        if (c.flying == 0) {
            scene.Step(kFrame);
            EXPECT_EQ(called, 1) << "with none flying the callback comes at the next frame";
        }
        Run(3.0);
        EXPECT_EQ(called, 1);
        // Coins counts arrivals, not the number asked for: 2 in the first case, although 5 were
        // requested.
        EXPECT_EQ(pool->Coins(), c.flying);
        EXPECT_EQ(Vibrations(), c.flying);
    }
}

TEST_F(PoolTest, WithoutCountingArrivalsStillBuzzButNeitherCountNorCallBack) {
    Pool(5, true);
    pool->isSetCoin = false;
    // Zero is included because an empty flight calls back on the next frame when counting is on;
    // with isSetCoin off, that callback must stay silent too.
    for (int coins : {3, 0}) {
        SCOPED_TRACE(coins);
        services.device.ClearCalls();
        int called = 0;
        FlyIn(coins, called);
        Run(3.0);
        EXPECT_EQ(Vibrations(), coins);
        EXPECT_EQ(called, 0);
        EXPECT_EQ(pool->Coins(), 0);
    }
}

}  // namespace
