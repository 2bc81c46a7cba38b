/*
 * Exercises the small shared helpers of the game: singleton lookup, typed events, delayed actions,
 * cooldowns, counters and object phases. Time-based cases step a scene by fixed frames and compare
 * results just before and just after the expected moment. Events are held in static lists shared
 * by the whole program, so handlers that a test adds must be removed before the next test triggers
 * the same type.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.hpp"
#include "game/core/cooldown.hpp"
#include "game/core/eventon.hpp"
#include "game/core/extension.hpp"
#include "game/core/game_event.hpp"
#include "game/core/mini_count.hpp"
#include "game/core/mini_phase.hpp"
#include "game/core/singleton.hpp"

namespace {

// A power of two, so sums of frames are exact in floating point and a test can land precisely on a
// boundary such as 17/64.
constexpr double kFrame = 1.0 / 64;

class Manager : public Singleton<Manager> {};

TEST(Singleton, FindsTheLiveManagerAndSearchesAgainAfterItIsDestroyed) {
    engine::Scene scene;
    EXPECT_EQ(Manager::Instance(), nullptr);

    auto& first = scene.CreateObject("first").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &first);

    // Created before "second", so a search in creation order that accepted inactive objects would
    // return this one once the first is destroyed.
    auto& inactive = scene.CreateObject("inactive");
    inactive.SetActive(false);
    inactive.AddComponent<Manager>();
    auto& second = scene.CreateObject("second").AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance(), &first);

    scene.DestroyImmediate(first.gameObject());
    EXPECT_EQ(Manager::Instance(), &second);
}

struct Listener {
    std::vector<int>* calls;
    int id;
    // Packs listener and event into one number: listener 1 receiving an event of value 2 records
    // 12. This stays readable while event values are below 10.
    void OnEvent(GameEvent e) { calls->push_back(id * 10 + static_cast<int>(e)); }
};

class EventonTest : public ::testing::Test {
protected:
    // The listeners are locals of the test bodies, so handlers left in the static list would point
    // at dead objects at the next trigger.
    void TearDown() override { Eventon<GameEvent>::EventStatic.Clear(); }
    std::vector<int> calls;
};

TEST_F(EventonTest, HandlersRunInSubscriptionOrderAndAFreshHandlerUnsubscribes) {
    Listener a{&calls, 1}, b{&calls, 2};
    // Release lets go of the returned connection, so the subscription lasts beyond this statement.
    Eventon<GameEvent>::EventStatic.Add(a, &Listener::OnEvent).Release();
    Eventon<GameEvent>::EventStatic.Add(b, &Listener::OnEvent).Release();
    Eventon<GameEvent>::Trigger(GameEvent::ChangeSound);
    EXPECT_EQ(calls, (std::vector<int>{12, 22}));

    // Same contents as a but a different object: handlers are matched by the object's identity,
    // not by its values.
    Listener sameAsA{&calls, 1};
    EXPECT_FALSE(Eventon<GameEvent>::EventStatic.Remove(sameAsA, &Listener::OnEvent));
    EXPECT_TRUE(Eventon<GameEvent>::EventStatic.Remove(a, &Listener::OnEvent));
    calls.clear();
    Eventon<GameEvent>::Trigger(GameEvent::Rateus);
    EXPECT_EQ(calls, (std::vector<int>{24}));
}

// Subscriptions are not merged: the first trigger makes 2 calls, and after one removal the second
// adds 1, giving 3.
TEST_F(EventonTest, AHandlerSubscribedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    Listener a{&calls, 1};
    Eventon<GameEvent>::EventStatic.Add(a, &Listener::OnEvent).Release();
    Eventon<GameEvent>::EventStatic.Add(a, &Listener::OnEvent).Release();
    Eventon<GameEvent>::Trigger(GameEvent::ChangeSprite);
    EXPECT_EQ(calls.size(), 2u);
    Eventon<GameEvent>::EventStatic.Remove(a, &Listener::OnEvent);
    Eventon<GameEvent>::Trigger(GameEvent::ChangeSprite);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(EventonTest, ADynamicSubscriptionRunsAtTheNextTriggerOnly) {
    Listener a{&calls, 1};
    Eventon<GameEvent>::EventDynamic.Add(a, &Listener::OnEvent).Release();
    Eventon<GameEvent>::Trigger(GameEvent::ChangeSound);
    Eventon<GameEvent>::Trigger(GameEvent::ChangeSound);
    EXPECT_EQ(calls, (std::vector<int>{12}));
}

// The dynamic subscription accounts for the 12 and is then used up. Its clean-up must not remove
// the later static subscription of the same object and method, which gives the three 10s.
TEST_F(EventonTest, AFiredDynamicSubscriptionLeavesLaterSubscriptionsOfTheSameHandlerAlone) {
    Listener a{&calls, 1};
    Eventon<GameEvent>::EventDynamic.Add(a, &Listener::OnEvent).Release();
    Eventon<GameEvent>::Trigger(GameEvent::ChangeSound);
    // Kept in a variable rather than released, so the subscription is alive while the triggers
    // below run.
    engine::Connection later = Eventon<GameEvent>::EventStatic.Add(a, &Listener::OnEvent);
    for (int i = 0; i < 3; ++i) Eventon<GameEvent>::Trigger(GameEvent::ChangeSprite);
    EXPECT_EQ(calls, (std::vector<int>{12, 10, 10, 10}));
}

TEST_F(EventonTest, ADynamicSubscriptionRemovedBeforeItFiredNeverRuns) {
    Listener a{&calls, 1};
    engine::Connection once = Eventon<GameEvent>::EventDynamic.Add(a, &Listener::OnEvent);
    once.Reset();
    Eventon<GameEvent>::Trigger(GameEvent::ChangeSound);
    EXPECT_TRUE(calls.empty());
}

struct Payload {};
struct PointerListener {
    int calls = 0;
    void On(const Payload*) { ++calls; }
};

// A null payload is stopped before the handlers, which therefore may rely on a pointer that is not
// null.
TEST(EventonPointer, AMissingReferencePayloadReachesNobody) {
    PointerListener l;
    Eventon<const Payload*>::EventStatic.Add(l, &PointerListener::On).Release();
    Eventon<const Payload*>::Trigger(nullptr);
    EXPECT_EQ(l.calls, 0);
    Payload p;
    Eventon<const Payload*>::Trigger(&p);
    EXPECT_EQ(l.calls, 1);
    // This test has no fixture to clear up after it, and the pointer event has its own list, so it
    // removes its local listener itself.
    Eventon<const Payload*>::EventStatic.Clear();
}

class Owner : public engine::Component {};

// Even with a wait of 0 the action is put off until the next step, so a caller can finish its own
// work first; it then runs once.
TEST(StartDelayAction, AZeroWaitRunsInALaterFrameNeverInsideTheCall) {
    engine::Scene scene;
    auto& owner = scene.CreateObject("owner").AddComponent<Owner>();
    int runs = 0;
    Extension::StartDelayAction(owner, 0.0f, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    scene.Step(kFrame);
    EXPECT_EQ(runs, 1);
    scene.Step(kFrame);
    EXPECT_EQ(runs, 1);
}

// 0.5 s is 32 frames: after 16 + 15 = 31 the action has not run, and the 32nd runs it. Disabling
// only the component does not cancel it.
TEST(StartDelayAction, RunsAfterItsGameTimeAndIsDroppedForGoodWhenTheOwnerIsSwitchedOff) {
    struct Case {
        const char* name;
        bool switchOff;
        bool disableComponentOnly;
        int expectedRuns;
    };
    for (Case c : {Case{"untouched", false, false, 1}, Case{"object switched off", true, false, 0},
                   Case{"component disabled", false, true, 1}}) {
        SCOPED_TRACE(c.name);
        engine::Scene scene;
        auto& owner = scene.CreateObject("owner").AddComponent<Owner>();
        int runs = 0;
        Extension::StartDelayAction(owner, 0.5f, [&] { ++runs; });
        for (int i = 0; i < 16; ++i) scene.Step(kFrame);
        if (c.switchOff) {
            // Off and straight back on at frame 16: the pending action is lost for good, not
            // paused and resumed.
            owner.gameObject().SetActive(false);
            owner.gameObject().SetActive(true);
        }
        if (c.disableComponentOnly) owner.SetEnabled(false);
        for (int i = 0; i < 15; ++i) scene.Step(kFrame);
        EXPECT_EQ(runs, 0);
        scene.Step(kFrame);
        EXPECT_EQ(runs, c.expectedRuns);
    }
}

TEST(Cooldown, IsNeitherReadyNorCoolingDownExactlyAtTheFireTime) {
    engine::Scene scene;
    // The time scale is global, so it is set here rather than taken from whatever ran before.
    engine::Time::SetTimeScale(1.0f);
    Cooldown cooldown(0.25f);
    EXPECT_FALSE(cooldown.IsReady()) << "the game clock is not yet past 0";
    scene.Step(kFrame);
    EXPECT_TRUE(cooldown.IsReady());
    cooldown.StartCooldown();  // at 1/64, ends at 17/64
    struct Step {
        int frames;
        bool ready;
        bool coolingDown;
    };
    // Both comparisons are strict. At 16/64 it is cooling down, at 17/64 neither holds, and at
    // 18/64 it is ready, so code must not treat one answer as the opposite of the other.
    for (Step s : {Step{15, false, true}, Step{1, false, false}, Step{1, true, false}}) {
        for (int i = 0; i < s.frames; ++i) scene.Step(kFrame);
        EXPECT_EQ(cooldown.IsReady(), s.ready) << engine::Time::time();
        EXPECT_EQ(cooldown.IsCoolingDown(), s.coolingDown) << engine::Time::time();
    }
}

// OnDone is raised on the call that reaches the target and on each one after it. A count of 0
// behaves like 1, since nothing is raised before the first call.
TEST(MiniCount, RaisesOnDoneFromTheTargetCallOn) {
    struct Case {
        int count;
        std::vector<int> doneAfterCalls;
    };
    for (Case c : {Case{3, {3, 4, 5}}, Case{0, {1, 2, 3, 4, 5}}, Case{1, {1, 2, 3, 4, 5}}}) {
        engine::Scene scene;
        auto& mini = scene.CreateObject("count").AddComponent<MiniCount>();
        mini.count = c.count;
        std::vector<int> done;
        int calls = 0;
        // Captures the loop counter by reference, so each entry is the number of the call that
        // raised the event.
        mini.OnDone.AddListener([&] { done.push_back(calls); }).Release();
        for (calls = 1; calls <= 5; ++calls) mini.AddCount();
        EXPECT_EQ(done, c.doneAfterCalls) << "count " << c.count;
    }
}

TEST(MiniPhase, SwitchesEveryListedObjectToMatch) {
    engine::Scene scene;
    auto& phase = scene.CreateObject("phase").AddComponent<MiniPhase>();
    auto& on = scene.CreateObject("on");
    auto& off = scene.CreateObject("off");
    // Starts out different from the other object, so a phase that flipped states instead of
    // setting them would fail at Set(false).
    off.SetActive(false);
    phase.ons = {on, off};
    phase.Set(false);
    EXPECT_FALSE(on.activeSelf());
    EXPECT_FALSE(off.activeSelf());
    phase.Set(true);
    EXPECT_TRUE(phase.active);
    EXPECT_TRUE(on.activeSelf());
    EXPECT_TRUE(off.activeSelf());
}

}  // namespace
