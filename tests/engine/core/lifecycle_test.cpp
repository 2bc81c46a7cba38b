/*
 * Pins down which lifecycle steps a component receives, and in what order, as objects and
 * components are switched, moved and destroyed. Recorder components write each step to a Journal,
 * and a test compares the whole journal with the expected lines. Most scenarios are rows of one
 * parameter table that share a single test body; the tests after the table need checks or a setup
 * of their own. Time moves forward through Scene::Step, so a line that appears without a Step was
 * produced inside the call that caused it.
 */
#include <gtest/gtest.h>

#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "tests/engine/core/recorder.hpp"

namespace {

using engine::GameObject;
using engine::Prefab;
using engine::Scene;
using enginetest::Journal;
using enginetest::Lines;
using enginetest::Recorder;

// A power of two is exact in binary floating point, so summing frames adds no rounding error.
constexpr double kFrame = 1.0 / 64;

// One scenario of the table: a script to run on an empty scene and the full journal it must leave.
struct LifecycleCase {
    // Becomes part of the test's name, so it must be unique in the table and hold just letters and
    // digits or underscores.
    const char* name;
    // Builds, steps and switches; returns nothing, the journal tells the story.
    std::function<void(Scene&, Journal&)> run;
    // Compared as a whole, so an extra, missing or swapped step fails the case. A "--" line is
    // written by the script itself to separate what happened before and after a point.
    Lines expected;
};

class LifecycleOrder : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleOrder, StepsRunInTheContractedOrder) {
    Journal journal;  // outlives the scene: teardown runs steps too
    Scene scene;
    GetParam().run(scene, journal);
    // Checked while the scene is still alive, so steps caused by its teardown are not part of the
    // expected lines.
    EXPECT_EQ(journal.lines, GetParam().expected);
}

// Two recorders on one object, built inactive so both are in place before any step.
GameObject& pair(Scene& scene, Journal& j, bool active = true) {
    // The builder captures locals by reference. That holds because Instantiate runs it before this
    // function returns; the instance belongs to the scene and outlives the prefab.
    Prefab p("Pair", [&](GameObject& root) {
        root.AddComponent<Recorder>(j, "A");
        root.AddComponent<Recorder>(j, "B");
        // Passing false leaves the new instance switched off, so neither recorder has received
        // even its creation step when the caller gets the object.
        root.SetActive(active);
    });
    return p.Instantiate(scene);
}

// Fetches a recorder by its position in the order components were added: for an object from pair,
// 0 is "A" and 1 is "B". The reference cast throws std::bad_cast if the component there has
// another type.
Recorder& rec(GameObject& o, int i) {
    return dynamic_cast<Recorder&>(o.component(i));
}

// Each row gives a name, a script and the journal it must produce. The function at the end turns
// the name field into the test's suffix, so a failure names its scenario instead of an index.
INSTANTIATE_TEST_SUITE_P(Cases, LifecycleOrder,
                         ::testing::Values(
                             LifecycleCase{
                                 "ActiveObjectRunsCreationAndEnableAtOnceThenFirstUpdateBeforePerFrame",
                                 [](Scene& s, Journal& j) {
                                     // The object is already active in the scene, so creation and
                                     // enable run inside AddComponent, ahead of the marker below.
                                     s.CreateObject("o").AddComponent<Recorder>(j, "A");
                                     j.Add("--");
                                     s.Step(kFrame);
                                     // A second frame shows that the first-update step is not
                                     // repeated while the per-frame step is.
                                     s.Step(kFrame);
                                 },
                                 {"A:Created", "A:Enabled", "--", "A:FirstUpdate", "A:Update", "A:Update"}},
                             LifecycleCase{"TemplateRunsAllCreationStepsBeforeAnyEnableStep",
                                           [](Scene& s, Journal& j) { pair(s, j); },
                                           {"A:Created", "B:Created", "A:Enabled", "B:Enabled"}},
                             LifecycleCase{"InactiveObjectRunsNothingUntilSwitchedOn",
                                           [](Scene& s, Journal& j) {
                                               GameObject& o = pair(s, j, false);
                                               // A frame passes while the object is off. The
                                               // expected list begins with the marker, so this Step
                                               // must write nothing.
                                               s.Step(kFrame);
                                               j.Add("--");
                                               // Creation is made up for here, inside the call, and
                                               // again both components are created before either is
                                               // enabled.
                                               o.SetActive(true);
                                               j.Add("--");
                                               // Both first updates come before either per-frame
                                               // update; the steps are not finished one component
                                               // at a time.
                                               s.Step(kFrame);
                                           },
                                           {"--", "A:Created", "B:Created", "A:Enabled", "B:Enabled", "--",
                                            "A:FirstUpdate", "B:FirstUpdate", "A:Update", "B:Update"}},
                             LifecycleCase{"ObjectUnderInactiveParentWaitsForTheWholeChain",
                                           [](Scene& s, Journal& j) {
                                               GameObject& parent = s.CreateObject("parent");
                                               parent.SetActive(false);
                                               GameObject& child = parent.CreateChild("child");
                                               // The child's own switch is still on here, but its
                                               // parent is off, so the component is not created
                                               // yet.
                                               child.AddComponent<Recorder>(j, "C");
                                               child.SetActive(false);
                                               // By now the child itself is off, so turning the
                                               // parent on is not enough to start anything, not
                                               // even over a whole frame.
                                               parent.SetActive(true);
                                               s.Step(kFrame);
                                               j.Add("--");
                                               // The last closed link in the chain opens, and
                                               // creation and enable follow at once without another
                                               // Step.
                                               child.SetActive(true);
                                           },
                                           {"--", "C:Created", "C:Enabled"}},
                             LifecycleCase{
                                 "SwitchingOffAndOnInOneCallRunsBothSteps",
                                 [](Scene& s, Journal& j) {
                                     GameObject& o = pair(s, j);
                                     s.Step(kFrame);
                                     j.Add("--");
                                     // The two switches are not merged into no change: each runs
                                     // its steps inside its own call. The frame after them has no
                                     // new first update, since both components had theirs before
                                     // the marker.
                                     o.SetActive(false);
                                     o.SetActive(true);
                                     s.Step(kFrame);
                                 },
                                 {"A:Created", "B:Created", "A:Enabled", "B:Enabled", "A:FirstUpdate",
                                  "B:FirstUpdate", "A:Update", "B:Update", "--", "A:Disabled", "B:Disabled",
                                  "A:Enabled", "B:Enabled", "A:Update", "B:Update"}},
                             LifecycleCase{
                                 "EnableStepThatSwitchesItsObjectOffDisablesAtOnceAndSiblingsNeverEnable",
                                 [](Scene& s, Journal& j) {
                                     Prefab p("p", [&](GameObject& root) {
                                         auto& a = root.AddComponent<Recorder>(j, "A");
                                         // Runs in the middle of enabling the object, after A's
                                         // enable step and before B's turn. A gets its disable
                                         // step straight away. B was created but not enabled, so
                                         // it gets neither an enable nor a disable step.
                                         a.onEnabled = [](Recorder& r) { r.gameObject().SetActive(false); };
                                         root.AddComponent<Recorder>(j, "B");
                                     });
                                     p.Instantiate(s);
                                     // The object is off by now, so this frame must add no lines.
                                     s.Step(kFrame);
                                 },
                                 {"A:Created", "B:Created", "A:Enabled", "A:Disabled"}},
                             LifecycleCase{"RepeatedSwitchesWithoutRealChangeRunNothing",
                                           [](Scene& s, Journal& j) {
                                               GameObject& o = pair(s, j);
                                               // Drops the creation and enable lines so the list
                                               // holds just what the switches below cause.
                                               j.Clear();
                                               o.SetActive(true);
                                               // The object and the component are both on already,
                                               // so this call and the one before it write nothing.
                                               rec(o, 0).SetEnabled(true);
                                               o.SetActive(false);
                                               o.SetActive(false);
                                               // The object is off, so there is no step to run, but
                                               // the setting is kept. That is why the last switch
                                               // below enables B alone.
                                               rec(o, 0).SetEnabled(false);
                                               rec(o, 0).SetEnabled(false);
                                               o.SetActive(true);
                                           },
                                           {"A:Disabled", "B:Disabled", "B:Enabled"}},
                             LifecycleCase{"DisabledComponentIsCreatedButGetsNoOtherStepUntilEnabled",
                                           [](Scene& s, Journal& j) {
                                               Prefab p("p", [&](GameObject& root) {
                                                   // Switched off inside the template, before the
                                                   // instance becomes active, so creation still runs
                                                   // but enable does not.
                                                   root.AddComponent<Recorder>(j, "A").SetEnabled(false);
                                               });
                                               GameObject& o = p.Instantiate(s);
                                               s.Step(kFrame);
                                               j.Add("--");
                                               // Enables at once; the first update then waits for
                                               // the next Step.
                                               rec(o, 0).SetEnabled(true);
                                               s.Step(kFrame);
                                           },
                                           {"A:Created", "--", "A:Enabled", "A:FirstUpdate", "A:Update"}},
                             LifecycleCase{"FirstUpdateRunsOnceAcrossLaterDisableAndEnable",
                                           [](Scene& s, Journal& j) {
                                               auto& a = s.CreateObject("o").AddComponent<Recorder>(j, "A");
                                               s.Step(kFrame);
                                               // Between here and the enabling below a full frame
                                               // passes without an update. After it the component
                                               // gets an enable step and goes on with per-frame
                                               // updates, with no second first update.
                                               a.SetEnabled(false);
                                               s.Step(kFrame);
                                               a.SetEnabled(true);
                                               s.Step(kFrame);
                                           },
                                           {"A:Created", "A:Enabled", "A:FirstUpdate", "A:Update",
                                            "A:Disabled", "A:Enabled", "A:Update"}},
                             LifecycleCase{
                                 "ComponentEnabledDuringThePerFrameStepStartsInTheNextFrame",
                                 [](Scene& s, Journal& j) {
                                     Prefab p("p", [&](GameObject& root) {
                                         auto& a = root.AddComponent<Recorder>(j, "A");
                                         // B has been created but is off when the frame starts, so
                                         // it has missed that frame's first updates when A
                                         // switches it on.
                                         root.AddComponent<Recorder>(j, "B").SetEnabled(false);
                                         a.onUpdate = [](Recorder& r) {
                                             // B's enable step runs at once, but its per-frame
                                             // update is held back, although B comes after A.
                                             // Otherwise B would be updated before its first
                                             // update had run.
                                             rec(r.gameObject(), 1).SetEnabled(true);
                                             // Makes the action run once. Clearing it from inside
                                             // itself works because the recorder calls a copy.
                                             r.onUpdate = nullptr;
                                         };
                                     });
                                     p.Instantiate(s);
                                     s.Step(kFrame);
                                     j.Add("--");
                                     s.Step(kFrame);
                                 },
                                 {"A:Created", "B:Created", "A:Enabled", "A:FirstUpdate", "A:Update",
                                  "B:Enabled", "--", "B:FirstUpdate", "A:Update", "B:Update"}},
                             LifecycleCase{"DisabledBeforeItsFirstFrameGetsNoFirstUpdateUntilEnabledAgain",
                                           [](Scene& s, Journal& j) {
                                               auto& a = s.CreateObject("o").AddComponent<Recorder>(j, "A");
                                               // Switched off between enable and the first frame.
                                               // The pending first update is put off, not lost: it
                                               // runs in the first frame after the component is
                                               // enabled again.
                                               a.SetEnabled(false);
                                               s.Step(kFrame);
                                               j.Add("--");
                                               a.SetEnabled(true);
                                               s.Step(kFrame);
                                           },
                                           {"A:Created", "A:Enabled", "A:Disabled", "--", "A:Enabled",
                                            "A:FirstUpdate", "A:Update"}},
                             LifecycleCase{"DestroyRunsDisableThenDestroyedAtTheEndOfTheFrame",
                                           [](Scene& s, Journal& j) {
                                               auto& a = s.CreateObject("o").AddComponent<Recorder>(j, "A");
                                               // Makes the after-frame step visible, which proves
                                               // that the disable and destroy steps come after it.
                                               a.noteAfterFrame = true;
                                               a.onFirstUpdate = [](Recorder& r) {
                                                   // Asked for in the first update, yet the object
                                                   // still gets this frame's update and after-frame
                                                   // steps before it goes.
                                                   engine::Destroy(r.gameObject());
                                               };
                                               s.Step(kFrame);
                                               // An extra frame shows that nothing more reaches the
                                               // destroyed component.
                                               s.Step(kFrame);
                                           },
                                           {"A:Created", "A:Enabled", "A:FirstUpdate", "A:Update",
                                            "A:AfterFrame", "A:Disabled", "A:Destroyed"}},
                             LifecycleCase{"ObjectNeverActiveIsDestroyedWithoutSteps",
                                           [](Scene& s, Journal& j) {
                                               GameObject& o = pair(s, j, false);
                                               // The recorders were never created in the lifecycle
                                               // sense, so they get no destroyed step either; the
                                               // expected list is empty.
                                               engine::Destroy(o);
                                               s.Step(kFrame);
                                           },
                                           {}},
                             LifecycleCase{"DisabledComponentIsDestroyedWithoutADisableStep",
                                           [](Scene& s, Journal& j) {
                                               auto& a = s.CreateObject("o").AddComponent<Recorder>(j, "A");
                                               // The disable step is spent here and cleared from
                                               // the journal, so destruction has no second one to
                                               // run.
                                               a.SetEnabled(false);
                                               j.Clear();
                                               // Destruction happens inside the call, so the line
                                               // is there without a Step.
                                               engine::DestroyImmediate(a.gameObject());
                                           },
                                           {"A:Destroyed"}},
                             LifecycleCase{"ComponentAddedToAnInactiveObjectIsCreatedAtItsFirstActivation",
                                           [](Scene& s, Journal& j) {
                                               GameObject& o = s.CreateObject("o");
                                               o.SetActive(false);
                                               // Creation depends on the object being active, not
                                               // on the moment of adding, so nothing is written
                                               // before the marker.
                                               o.AddComponent<Recorder>(j, "A");
                                               j.Add("--");
                                               o.SetActive(true);
                                               o.SetActive(false);
                                               // The second activation enables again but does not
                                               // create again.
                                               o.SetActive(true);
                                           },
                                           {"--", "A:Created", "A:Enabled", "A:Disabled", "A:Enabled"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, MovingUnderAnInactiveParentDisablesAndBackEnables) {
    Journal j;
    Scene scene;
    GameObject& off = scene.CreateObject("off");
    off.SetActive(false);
    auto& a = scene.CreateObject("o").AddComponent<Recorder>(j, "A");
    j.Clear();
    // The object's own switch is not touched; the inactive new parent alone causes the disable
    // step.
    a.gameObject().SetParent(&off);
    EXPECT_FALSE(a.gameObject().activeInHierarchy());
    // With no parent the object stands at the top level again, where nothing above it is off, so
    // it is enabled.
    a.gameObject().SetParent(nullptr);
    EXPECT_EQ(j.lines, (Lines{"A:Disabled", "A:Enabled"}));
}

TEST(Lifecycle, ActiveInHierarchyFollowsTheWholeChain) {
    Scene scene;
    GameObject& a = scene.CreateObject("a");
    GameObject& b = a.CreateChild("b");
    GameObject& c = b.CreateChild("c");
    // Switching off the middle of the chain leaves a active and turns c off in effect, while c
    // keeps its own switch on. That kept switch is why c returns as soon as b does.
    b.SetActive(false);
    EXPECT_TRUE(a.activeInHierarchy());
    EXPECT_FALSE(c.activeInHierarchy());
    EXPECT_TRUE(c.activeSelf());
    b.SetActive(true);
    EXPECT_TRUE(c.activeInHierarchy());
}

TEST(Lifecycle, PerFrameStepsRunInCreationOrderNotTreeOrder) {
    Journal j;
    Scene scene;
    // Created first but given its component last, so the order of objects and the order of
    // components disagree. Its recorder must run third, after the one on its child.
    GameObject& parent = scene.CreateObject("parent");
    scene.CreateObject("first").AddComponent<Recorder>(j, "First");
    parent.CreateChild("child").AddComponent<Recorder>(j, "Second");
    parent.AddComponent<Recorder>(j, "Third");
    scene.Step(kFrame);
    // The first frame also holds first updates; clearing leaves a plain frame to compare.
    j.Clear();
    scene.Step(kFrame);
    EXPECT_EQ(j.lines, (Lines{"First:Update", "Second:Update", "Third:Update"}));
}

TEST(Lifecycle, FocusChangeReachesActiveEnabledComponentsOnRealChangesOnly) {
    Journal j;
    Scene scene;
    scene.CreateObject("a").AddComponent<Recorder>(j, "A");
    // B and C are left out for different reasons: B is itself disabled, while C is enabled on an
    // object that is switched off.
    scene.CreateObject("b").AddComponent<Recorder>(j, "B").SetEnabled(false);
    GameObject& off = scene.CreateObject("c");
    off.AddComponent<Recorder>(j, "C");
    off.SetActive(false);
    j.Clear();
    scene.SetFocus(true);  // already focused
    scene.SetFocus(false);
    // Repeats the state just set, so A must not get a second blur.
    scene.SetFocus(false);
    scene.SetFocus(true);
    EXPECT_EQ(j.lines, (Lines{"A:Blur", "A:Focus"}));
}

}  // namespace
