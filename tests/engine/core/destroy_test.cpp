/*
 * Checks when objects and components die, in what order their last steps run, and when handles to
 * them turn empty. Destroy is deferred: its target stays usable until the end of a frame, so those
 * tests step the scene before looking. DestroyImmediate does its work inside the call. Recorder
 * components write each step they go through to a Journal, whose lines the tests compare whole,
 * and callbacks on the recorders ask for further destruction from the middle of a pass. Ref
 * handles are tested both when made before the target's death and when made after it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "tests/engine/core/recorder.hpp"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::Scene;
using enginetest::Journal;
using enginetest::Lines;
using enginetest::Recorder;

constexpr double kFrame = 1.0 / 64;

class Destroying : public ::testing::Test {
protected:
    // Declared before the scene and so destroyed after it: tearing the scene down still runs
    // Disabled and Destroyed steps, which the recorders write here.
    Journal j;
    Scene scene;
};

TEST_F(Destroying, DeferredDestroyKeepsTheObjectUsableUntilTheFrameEndsThenEmptiesHandles) {
    GameObject& o = scene.CreateObject("o");
    auto& a = o.AddComponent<Recorder>(j, "A");
    a.noteAfterFrame = true;
    Ref<GameObject> object(o);
    Ref<Recorder> component(a);
    // A first frame gets the creation steps and FirstUpdate out of the way, so the journal
    // compared below holds just the frame that destroys.
    scene.Step(kFrame);
    a.onUpdate = [](Recorder& r) { engine::Destroy(r.gameObject()); };
    j.Clear();
    scene.Step(kFrame);
    // The request comes from Update, yet AfterFrame still runs in that frame; the Disabled and
    // Destroyed steps follow it.
    EXPECT_EQ(j.lines, (Lines{"A:Update", "A:AfterFrame", "A:Disabled", "A:Destroyed"}));
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_EQ(scene.rootCount(), 0u);
}

TEST_F(Destroying, DestroyOutsideAFrameWaitsForTheNextFrameEnd) {
    GameObject& o = scene.CreateObject("o");
    o.AddComponent<Recorder>(j, "A");
    Ref<GameObject> object(o);
    engine::Destroy(o);
    EXPECT_TRUE(object);
    EXPECT_TRUE(o.IsDestroyPending());
    // Pending destruction does not deactivate the object, so it takes part in the coming frame as
    // usual.
    EXPECT_TRUE(o.activeInHierarchy());
    scene.Step(kFrame);
    EXPECT_FALSE(object);
}

TEST_F(Destroying, TreeIsDisabledWholeBeforeDestroyedStepsWhichRunChildrenFirst) {
    GameObject& parent = scene.CreateObject("parent");
    parent.AddComponent<Recorder>(j, "P");
    GameObject& child = parent.CreateChild("child");
    child.AddComponent<Recorder>(j, "C");
    child.CreateChild("grandchild").AddComponent<Recorder>(j, "G");
    j.Clear();
    engine::DestroyImmediate(parent);
    // Disabling goes through the whole tree, deepest object first, before the first Destroyed
    // step. A Destroyed step can therefore count on its relatives being disabled already.
    EXPECT_EQ(j.lines,
              (Lines{"G:Disabled", "C:Disabled", "P:Disabled", "G:Destroyed", "C:Destroyed", "P:Destroyed"}));
}

TEST_F(Destroying, ImmediateFormEmptiesHandlesInsideTheCall) {
    GameObject& o = scene.CreateObject("o");
    GameObject& child = o.CreateChild("child");
    Ref<GameObject> childRef(child);
    engine::DestroyImmediate(o);
    // No frame is stepped here; the child's handle and the scene's counts must be right as soon as
    // the call returns.
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene.rootCount(), 0u);
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(Destroying, ComponentAloneLeavesItsObjectAndSiblings) {
    GameObject& o = scene.CreateObject("o");
    auto& a = o.AddComponent<Recorder>(j, "A");
    o.AddComponent<Recorder>(j, "B");
    Ref<Recorder> ra(a);
    j.Clear();
    engine::Destroy(a);
    EXPECT_TRUE(ra);
    // The component still gets its FirstUpdate and Update in this frame, beside its sibling, and
    // leaves at the end.
    scene.Step(kFrame);
    EXPECT_FALSE(ra);
    EXPECT_EQ(o.componentCount(), 1u);
    // The remaining component moves down to index 0, so an index kept across a removal may point
    // at another component or past the end.
    EXPECT_EQ(dynamic_cast<Recorder&>(o.component(0)).label(), "B");
    EXPECT_EQ(j.lines,
              (Lines{"A:FirstUpdate", "B:FirstUpdate", "A:Update", "B:Update", "A:Disabled", "A:Destroyed"}));
}

TEST_F(Destroying, DestroyingTwiceRunsTheStepsOnce) {
    GameObject& o = scene.CreateObject("o");
    o.AddComponent<Recorder>(j, "A");
    j.Clear();
    engine::Destroy(o);
    // The second request finds the object already pending and adds nothing: one Disabled and one
    // Destroyed line follow.
    engine::Destroy(o);
    scene.Step(kFrame);
    EXPECT_EQ(j.lines, (Lines{"A:FirstUpdate", "A:Update", "A:Disabled", "A:Destroyed"}));
}

TEST_F(Destroying, ParentDestroyedFromAChildsDestroyedStepRunsEveryStepOnce) {
    GameObject& parent = scene.CreateObject("parent");
    parent.AddComponent<Recorder>(j, "P");
    auto& c = parent.CreateChild("child").AddComponent<Recorder>(j, "C");
    // The nested call runs inside the child's Disabled step, while the outer call is still at work
    // on that child.
    c.onDisabled = [&](Recorder&) { engine::DestroyImmediate(parent); };
    j.Clear();
    engine::DestroyImmediate(c.gameObject());
    // The parent is disabled and destroyed within the nested call. The child, already disabled, is
    // not disabled again, and its Destroyed step comes last.
    EXPECT_EQ(j.lines, (Lines{"C:Disabled", "P:Disabled", "P:Destroyed", "C:Destroyed"}));
    EXPECT_EQ(scene.rootCount(), 0u);
}

TEST_F(Destroying, DestroyAskedForDuringTheDestroyPassIsCarriedOutInTheSameFrame) {
    auto& a = scene.CreateObject("a").AddComponent<Recorder>(j, "A");
    auto& b = scene.CreateObject("b").AddComponent<Recorder>(j, "B");
    // Runs while the end of the frame is already destroying A, so B's request arrives in the
    // middle of that pass.
    a.onDestroyed = [&](Recorder&) { engine::Destroy(b.gameObject()); };
    scene.Step(kFrame);
    engine::Destroy(a.gameObject());
    j.Clear();
    scene.Step(kFrame);
    // The second frame shows that nothing was held over: had B waited for it, another B:Update
    // would stand before B:Disabled.
    scene.Step(kFrame);
    EXPECT_EQ(j.lines,
              (Lines{"A:Update", "B:Update", "A:Disabled", "A:Destroyed", "B:Disabled", "B:Destroyed"}));
}

TEST_F(Destroying, EndlessChainOfDestroysIsCutAtTheFrameEndWithAnError) {
    // Every destroyed object makes a successor and destroys it at once (deferred).
    struct Relay : engine::Component {
        // Shared by the whole chain and counted up in OnDestroyed, so it must be handed to each
        // successor before that one is destroyed.
        int* made = nullptr;
        void OnDestroyed() override {
            // The frame count is the chain's only end. Without it each later frame would again
            // create successors up to the cut, and the scene would never empty.
            if (scene()->clock().frameCount > 2) return;  // the chain ends after two frames
            ++*made;
            auto& next = scene()->CreateObject("relay").AddComponent<Relay>();
            next.made = made;
            engine::Destroy(next.gameObject());
        }
    };
    int made = 0;
    auto& first = scene.CreateObject("relay").AddComponent<Relay>();
    first.made = &made;
    engine::Destroy(first.gameObject());
    engine::LogCapture log;
    scene.Step(kFrame);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "destroy"));
    EXPECT_GT(made, 1);
    EXPECT_EQ(scene.objectCount(), 1u) << "the last successor waits for the next frame";
    // Frame 2 still runs the chain up to the cut. In frame 3 the count is above 2, so the last
    // relay dies without a successor.
    scene.Step(kFrame);
    scene.Step(kFrame);
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(Destroying, SceneTeardownRunsDisableAndDestroyedSteps) {
    // Lives outside the block so that it can still be written to, and read, after the scene has
    // gone.
    Journal outer;
    {
        Scene local;
        local.CreateObject("o").AddComponent<Recorder>(outer, "A");
        outer.Clear();
    }
    EXPECT_EQ(outer.lines, (Lines{"A:Disabled", "A:Destroyed"}));
}

TEST_F(Destroying, ObjectDestroyedDuringAPassIsSkippedForTheRestOfIt) {
    auto& a = scene.CreateObject("a").AddComponent<Recorder>(j, "A");
    auto& b = scene.CreateObject("b").AddComponent<Recorder>(j, "B");
    scene.Step(kFrame);
    // A was created first and updates first, so B dies before its turn in the same pass and no
    // B:Update appears.
    a.onUpdate = [&](Recorder&) { engine::DestroyImmediate(b.gameObject()); };
    j.Clear();
    scene.Step(kFrame);
    EXPECT_EQ(j.lines, (Lines{"A:Update", "B:Disabled", "B:Destroyed"}));
}

TEST_F(Destroying, ObjectsAddedDuringAPassRunFromTheNextFrame) {
    auto& a = scene.CreateObject("a").AddComponent<Recorder>(j, "A");
    scene.Step(kFrame);
    // Creation runs Created and Enabled at once, inside A's Update, but FirstUpdate and Update
    // wait for the next frame. The callback clears itself so that the second frame does not create
    // another object.
    a.onUpdate = [&](Recorder& r) {
        r.scene()->CreateObject("late").AddComponent<Recorder>(j, "Late");
        r.onUpdate = nullptr;
    };
    j.Clear();
    scene.Step(kFrame);
    scene.Step(kFrame);
    EXPECT_EQ(j.lines, (Lines{"A:Update", "Late:Created", "Late:Enabled", "Late:FirstUpdate", "A:Update",
                              "Late:Update"}));
}

struct Plain : engine::Component {};
// Components that end themselves inside the call that made them.
struct DestroysItselfWhenEnabled : engine::Component {
    // Runs inside AddComponent, so the reference which that call returns is to a component already
    // destroyed.
    void OnEnabled() override { engine::DestroyImmediate(*this); }
};
struct DestroysItsObjectWhenEnabled : engine::Component {
    void OnEnabled() override { engine::DestroyImmediate(gameObject()); }
};

// The function destroys something first and then makes a handle from a reference it still has. The
// handle is typed to the common base, so objects and components share one test.
struct LateHandleCase {
    const char* name;
    std::function<Ref<engine::Object>(Scene&)> handleMadeAfterDeath;
};

// GoogleTest finds this by its name and argument type and prints the case's name in messages
// instead of the raw bytes of the struct.
void PrintTo(const LateHandleCase& c, std::ostream* out) {
    *out << c.name;
}

class HandleMadeAfterDeath : public ::testing::TestWithParam<LateHandleCase> {};

TEST_P(HandleMadeAfterDeath, ReadsEmptyAtOnce) {
    Scene scene;
    Ref<engine::Object> handle = GetParam().handleMadeAfterDeath(scene);
    EXPECT_FALSE(handle);
    EXPECT_EQ(handle.get(), nullptr);
    // The frame's end must not bring the handle back to life either.
    scene.Step(kFrame);
    EXPECT_FALSE(handle);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HandleMadeAfterDeath,
    ::testing::Values(LateHandleCase{"ObjectAfterDestroyImmediate",
                                     [](Scene& s) {
                                         GameObject& o = s.CreateObject("o");
                                         engine::DestroyImmediate(o);
                                         return Ref<engine::Object>(o);
                                     }},
                      LateHandleCase{"ChildOfAnObjectDestroyedImmediately",
                                     [](Scene& s) {
                                         GameObject& o = s.CreateObject("o");
                                         GameObject& child = o.CreateChild("child");
                                         engine::DestroyImmediate(o);
                                         // The child is never named in a destroy call; it dies
                                         // with its parent, and a handle to it must still read
                                         // empty.
                                         return Ref<engine::Object>(child);
                                     }},
                      LateHandleCase{"ComponentAfterDestroyImmediate",
                                     [](Scene& s) {
                                         auto& c = s.CreateObject("o").AddComponent<Plain>();
                                         engine::DestroyImmediate(c);
                                         return Ref<engine::Object>(c);
                                     }},
                      LateHandleCase{"WhatAddComponentReturnedWhenItsStepsDestroyedIt",
                                     [](Scene& s) {
                                         return Ref<engine::Object>(
                                             s.CreateObject("o").AddComponent<DestroysItselfWhenEnabled>());
                                     }},
                      LateHandleCase{"WhatInstantiateReturnedWhenItsStepsDestroyedIt",
                                     [](Scene& s) {
                                         engine::Prefab prefab("doomed", [](GameObject& root) {
                                             root.AddComponent<DestroysItsObjectWhenEnabled>();
                                         });
                                         // The component destroys its whole object while the
                                         // prefab is being instantiated, so what Instantiate
                                         // returns is already dead when the handle is made.
                                         return Ref<engine::Object>(prefab.Instantiate(s));
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Ref, EmptyHandlesAndCopiesOutliveTheirTarget) {
    // Declared outside the block so that it outlives the scene that owns its target.
    Ref<GameObject> copy;
    {
        Scene scene;
        Ref<GameObject> r(scene.CreateObject("o"));
        copy = r;
        Ref<GameObject> moved(std::move(r));
        EXPECT_TRUE(copy);
        // Handles compare by target, so the copy equals the moved one although both came from r,
        // which has since given up its value.
        EXPECT_EQ(copy, moved);
        EXPECT_EQ(copy->name(), "o");
    }
    // The end of the scene destroyed the object, and the surviving copy reads empty and equal to
    // nullptr instead of dangling.
    EXPECT_FALSE(copy);
    EXPECT_EQ(copy, nullptr);
}

TEST(Ref, ViewsAComponentAsItsBaseAndBack) {
    Journal j;
    Scene scene;
    Recorder& rec = scene.CreateObject("o").AddComponent<Recorder>(j, "A");
    // Converting to the base handle is implicit; going back takes As with the wanted type, and
    // must give the same component at the same address.
    Ref<engine::Component> base = Ref<Recorder>(rec);
    EXPECT_EQ(base.As<Recorder>().get(), &rec);
}

}  // namespace
