/*
 * Tests calls made by operation name on a component: when they fall due, what ends them, and what
 * happens when many are due in one frame. Task registers its functions under strings in its
 * constructor, and Invoke, InvokeRepeating and CallOperation look them up by those strings. Due
 * times follow game time, and Task's own Tick and CompleteTask entries carry the frame number,
 * which shows in which frame a call ran. Refused calls are checked through a log capture.
 */
#include <gtest/gtest.h>

#include "engine/core/internal/invoke_runner.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"

namespace {

using engine::GameObject;
using engine::Scene;

constexpr double kFrame = 1.0 / 64;

class Task : public engine::Component {
public:
    Task() {
        RegisterOperation("CompleteTask", &Task::CompleteTask);
        RegisterOperation("Tick", &Task::Tick);
        RegisterOperation("SetLevel", &Task::SetLevel);
        RegisterOperation("Say", &Task::Say);
    }
    // Virtual, so the pointer registered in Task's constructor still reaches an override in a
    // derived class.
    virtual void CompleteTask() {
        calls.push_back("CompleteTask@" + std::to_string(engine::Time::frameCount()));
    }
    void Tick() {
        calls.push_back("Tick@" + std::to_string(engine::Time::frameCount()));
        // Copied to a list outside the component, since calls is lost once the component is
        // destroyed.
        if (outside) outside->push_back(calls.back());
        if (destroyOnTick) engine::Destroy(*this);
    }
    void SetLevel(int level) { calls.push_back("SetLevel(" + std::to_string(level) + ")"); }
    void Say(std::string text) { calls.push_back("Say(" + text + ")"); }

    std::vector<std::string> calls;
    std::vector<std::string>* outside = nullptr;  // outlives the component
    bool destroyOnTick = false;
};

// Overrides an operation and re-registers a name, as a derived task class does.
class SpecialTask : public Task {
public:
    // Runs after Task's constructor, so this second registration replaces the first one for Tick.
    // SpecialTick overrides nothing and is reached only through the name.
    SpecialTask() { RegisterOperation("Tick", &SpecialTask::SpecialTick); }
    void CompleteTask() override { calls.push_back("Special"); }
    void SpecialTick() { calls.push_back("SpecialTick"); }
};

class CallsByName : public ::testing::Test {
protected:
    Scene scene;
    GameObject& object = scene.CreateObject("task");
    Task& task = object.AddComponent<Task>();

    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(kFrame);
    }
};

TEST_F(CallsByName, RunAtTheFirstFrameWhoseGameTimeReachesTheDelay) {
    // Due at 3/64. The clock reads 1/64 after frame 1 and exactly 3/64 in frame 3, so the call
    // runs there, and frames 4 and 5 do not repeat it.
    task.Invoke("CompleteTask", 3 * kFrame);
    Frames(5);
    EXPECT_EQ(task.calls, (std::vector<std::string>{"CompleteTask@3"}));
    EXPECT_FALSE(task.IsInvoking());
}

TEST_F(CallsByName, SurviveSwitchingTheObjectOrTheComponentOff) {
    task.Invoke("CompleteTask", kFrame);
    // Due at 1/64 and then 2/64 later each time, so it runs in frames 1 and 3. The object is
    // inactive in frame 1 and the component is disabled in frame 3, and neither holds the calls
    // back.
    task.InvokeRepeating("Tick", kFrame, 2 * kFrame);
    object.SetActive(false);
    Frames(1);
    task.SetEnabled(false);
    object.SetActive(true);
    Frames(3);
    EXPECT_EQ(task.calls, (std::vector<std::string>{"CompleteTask@1", "Tick@1", "Tick@3"}));
    EXPECT_TRUE(task.IsInvoking("Tick"));
}

TEST_F(CallsByName, AreFrozenAtTimeScaleZero) {
    task.Invoke("CompleteTask", kFrame);
    engine::Time::SetTimeScale(0);
    // These ten frames are counted but add no game time. The eleventh moves the clock to 1/64,
    // hence the 11 in the expected entry.
    Frames(10);
    EXPECT_TRUE(task.calls.empty());
    EXPECT_TRUE(task.IsInvoking("CompleteTask"));
    engine::Time::SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(task.calls, (std::vector<std::string>{"CompleteTask@11"}));
}

TEST_F(CallsByName, CancelByNameLeavesTheOthers) {
    task.Invoke("CompleteTask", kFrame);
    // A delay of 0 does not call on the spot, so the cancel below still comes before the first
    // run.
    task.InvokeRepeating("Tick", 0, kFrame);
    task.CancelInvoke("Tick");
    EXPECT_FALSE(task.IsInvoking("Tick"));
    EXPECT_TRUE(task.IsInvoking("CompleteTask"));
    Frames(2);
    EXPECT_EQ(task.calls, (std::vector<std::string>{"CompleteTask@1"}));
}

TEST_F(CallsByName, CancelAllEndsEveryPendingCall) {
    task.Invoke("CompleteTask", kFrame);
    task.InvokeRepeating("Tick", 0, kFrame);
    task.CancelInvoke();
    EXPECT_FALSE(task.IsInvoking());
    Frames(2);
    EXPECT_TRUE(task.calls.empty());
}

TEST_F(CallsByName, EndWhenTheComponentIsDestroyed) {
    std::vector<std::string> seen;
    task.outside = &seen;
    task.InvokeRepeating("Tick", kFrame, kFrame);
    Frames(1);
    engine::Destroy(task);
    // Destroy is deferred, so the repeat still counts as pending here, but it does not run in the
    // frames that follow.
    EXPECT_TRUE(task.IsInvoking("Tick"));
    Frames(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"Tick@1"}));
    EXPECT_EQ(object.GetComponent<Task>(), nullptr);
}

TEST_F(CallsByName, NoneRunsAfterAParentWasGivenToDestroyInTheSameFrame) {
    std::vector<std::string> seen;
    task.outside = &seen;
    GameObject& stage = scene.CreateObject("stage");
    object.SetParent(&stage);
    task.Invoke("Tick", kFrame);
    // The call is due in frame 1, before that frame's destruction takes place. It must be held
    // back because the parent was given to Destroy, not because the component is already gone.
    engine::Destroy(stage);
    Frames(2);
    EXPECT_TRUE(seen.empty());
}

TEST_F(CallsByName, RepeatingCallCatchesUpWithALongFrame) {
    task.InvokeRepeating("Tick", 0, kFrame);
    scene.Step(3 * kFrame);
    EXPECT_EQ(task.calls.size(), 4u);  // due at 0, 1/64, 2/64 and 3/64
}

TEST_F(CallsByName, NoCaughtUpRepeatRunsAfterOneOfThemDestroysItsComponent) {
    std::vector<std::string> seen;
    task.outside = &seen;
    // The first repeat gives its own component to Destroy. The catch-up has to notice that between
    // repeats, or the other ten would still run.
    task.destroyOnTick = true;
    task.InvokeRepeating("Tick", 0, kFrame);
    scene.Step(10 * kFrame);  // eleven repeats are due in this one frame
    EXPECT_EQ(seen, (std::vector<std::string>{"Tick@1"}));
}

// A clock value and an interval too small to change it: in double, now + rate equals now. A due
// time moved on by such a rate would never pass the clock, and catching up would never end.
struct UnresolvableRate {
    const char* name;
    double now;
    double rate;
};

class RepeatingFasterThanTheClock : public CallsByName,
                                    public ::testing::WithParamInterface<UnresolvableRate> {};

TEST_P(RepeatingFasterThanTheClock, IsRefusedWithAWarningAndTheFrameEnds) {
    scene.Step(GetParam().now);
    engine::LogCapture log;
    task.InvokeRepeating("Tick", 0, GetParam().rate);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Tick"));
    EXPECT_FALSE(task.IsInvoking());
    Frames(1);
    EXPECT_TRUE(task.calls.empty());
}

// Neighbouring doubles lie about 2.2e-16 apart at 1.0 and about 1.5e-11 apart at 86400, so an
// interval of 1e-12 is lost only in the later case.
INSTANTIATE_TEST_SUITE_P(Cases, RepeatingFasterThanTheClock,
                         ::testing::Values(UnresolvableRate{"BelowTheClockStepAtOneSecond", 1.0, 1e-20},
                                           UnresolvableRate{"BelowTheClockStepAfterADay", 86400.0, 1e-12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CallsByName, CatchUpOfARepeatingCallIsBoundedPerFrame) {
    task.InvokeRepeating("Tick", 0, 1e-9);  // resolvable, but millions are due each frame
    engine::LogCapture log;
    Frames(2);
    // A frame of 1/64 s holds about 15.6 million intervals of 1e-9 s, so both frames run into the
    // limit and together give twice that number.
    EXPECT_EQ(task.calls.size(), 2u * engine::detail::InvokeRunner::kMaxRepeatsPerFrame);
    EXPECT_EQ(log.Count("Tick"), 1) << "warned once, not every frame";
    EXPECT_TRUE(task.IsInvoking("Tick")) << "it goes on, only the backlog is dropped";
}

TEST_F(CallsByName, UnregisteredNameWarnsAndSchedulesNothing) {
    engine::LogCapture log;
    task.Invoke("Missing", 0);
    task.InvokeRepeating("Missing", 0, 1);
    EXPECT_EQ(log.Count("Missing"), 2);
    // The fixture's object is called "task", so the warning is expected to name the object as well
    // as the missing operation.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "task"));
    EXPECT_FALSE(task.IsInvoking());
}

TEST_F(CallsByName, DerivedClassesReplaceOperationsByOverrideOrByRegistration) {
    auto& special = scene.CreateObject("special").AddComponent<SpecialTask>();
    // CallOperation runs the function at once, with no frame needed.
    special.CallOperation("CompleteTask");
    special.CallOperation("Tick");
    EXPECT_EQ(special.calls, (std::vector<std::string>{"Special", "SpecialTick"}));
}

TEST_F(CallsByName, ObjectWideCallReachesEveryComponentWithTheOperationAndPassesTheArgument) {
    // A second Task on the same object, which must receive the same calls in the same order as the
    // first.
    auto& second = object.AddComponent<Task>();
    engine::LogCapture log;
    EXPECT_TRUE(object.CallOperation("SetLevel", 3));
    EXPECT_TRUE(object.CallOperation("Say", std::string("hi")));
    EXPECT_TRUE(object.CallOperation("SetLevel"));  // no argument: the default
    // The float is converted to the int parameter and loses its fraction, so 2.9 arrives as 2.
    EXPECT_TRUE(object.CallOperation("SetLevel", 2.9f));
    // False means that no component had the operation. Unlike Invoke with an unknown name, this
    // logs no warning, as the next check shows.
    EXPECT_FALSE(object.CallOperation("Nobody"));
    EXPECT_TRUE(log.Entries().empty());
    std::vector<std::string> expected{"SetLevel(3)", "Say(hi)", "SetLevel(0)", "SetLevel(2)"};
    EXPECT_EQ(task.calls, expected);
    EXPECT_EQ(second.calls, expected);
}

}  // namespace
