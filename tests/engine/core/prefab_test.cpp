/*
 * Checks that a Prefab's builder yields a prototype for inspection, which stays outside the scene,
 * and separate live instances inside it. Each instance comes from a fresh run of the builder, and
 * lifecycle steps start once the built tree is active in a scene. The journal shows when steps
 * ran, and Speed shows which field values they saw.
 */
#include <gtest/gtest.h>

#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "tests/engine/core/recorder.hpp"

namespace {

using engine::GameObject;
using engine::Prefab;
using engine::Scene;
using engine::Vector3;
using enginetest::Journal;
using enginetest::Lines;
using enginetest::Recorder;

class Speed : public engine::Component {
public:
    float value = 1.0f;
    // Starts at -1, a value no test assigns, so a creation step that did not run cannot pass for
    // one that did.
    float seenAtCreation = -1.0f;

protected:
    void OnCreated() override { seenAtCreation = value; }
};

class Templates : public ::testing::Test {
protected:
    // Declared before the scene so that it is destroyed after it; recorders may still write during
    // teardown.
    Journal j;
    Scene scene;
    Prefab coin{"Coin", [this](GameObject& root) {
                    root.AddComponent<Recorder>(j, "Coin");
                    root.AddComponent<Speed>().value = 4.0f;
                    root.transform().SetLocalPosition({0, 1, 0});
                    GameObject& shine = root.CreateChild("Shine");
                    shine.AddComponent<Recorder>(j, "Shine");
                }};
};

TEST_F(Templates, ThePrototypeIsInspectableAndNeverRunsAStep) {
    const GameObject& proto = coin.Prototype();
    EXPECT_EQ(proto.name(), "Coin");
    EXPECT_EQ(proto.scene(), nullptr);
    EXPECT_FALSE(proto.activeInHierarchy());
    ASSERT_NE(proto.GetComponent<Speed>(), nullptr);
    EXPECT_EQ(proto.GetComponent<Speed>()->value, 4.0f);
    EXPECT_EQ(proto.GetComponentsInChildren<Recorder>(true).size(), 2u);
    // Components keep the order they were added in, so index 1 is the one after the recorder.
    EXPECT_EQ(typeid(proto.component(1)), typeid(Speed));
    scene.Step(1.0 / 64);
    EXPECT_TRUE(j.lines.empty());
    EXPECT_EQ(scene.FindFirst<Speed>(), nullptr);
}

TEST_F(Templates, ThePrototypeIsBuiltOnce) {
    int builds = 0;
    Prefab counted("Counted", [&](GameObject&) { ++builds; });
    counted.Prototype();
    counted.Prototype();
    EXPECT_EQ(builds, 1);
    counted.Instantiate(scene);
    counted.Instantiate(scene);
    // One build for the prototype and one for each of the two instances.
    EXPECT_EQ(builds, 3);
}

TEST_F(Templates, InstantiatingAnActiveTemplateRunsCreationAndEnableInsideTheCallWithAuthoredFields) {
    GameObject& c = coin.Instantiate(scene);
    EXPECT_EQ(j.lines, (Lines{"Coin:Created", "Shine:Created", "Coin:Enabled", "Shine:Enabled"}));
    // The builder's 4 was in place before the creation step; the default is 1.
    EXPECT_EQ(c.GetComponent<Speed>()->seenAtCreation, 4.0f);
}

TEST_F(Templates, InstantiatingUnderAParentAtAWorldPosition) {
    GameObject& parent = scene.CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    GameObject& kept = coin.Instantiate(&parent);
    EXPECT_EQ(kept.parent(), &parent);
    // The template's local offset (0, 1, 0) is applied on top of the parent's (10, 0, 0).
    EXPECT_TRUE(Vector3::Approximately(kept.transform().position(), {10, 1, 0}));
    GameObject& placed = coin.Instantiate(&parent, {3, 4, 0});
    // A given position is in world space and replaces the template's offset.
    EXPECT_TRUE(Vector3::Approximately(placed.transform().position(), {3, 4, 0}));
    EXPECT_EQ(parent.childCount(), 2u);
}

TEST_F(Templates, AnInactiveTemplateRootOrAnInactiveParentRunsNothing) {
    Prefab hidden("Hidden", [this](GameObject& root) {
        root.AddComponent<Recorder>(j, "H");
        root.SetActive(false);
    });
    GameObject& h = hidden.Instantiate(scene);
    GameObject& off = scene.CreateObject("off");
    off.SetActive(false);
    coin.Instantiate(&off);
    EXPECT_TRUE(j.lines.empty());
    // The parent named off stays inactive, so the coin below it still adds no lines.
    h.SetActive(true);
    EXPECT_EQ(j.lines, (Lines{"H:Created", "H:Enabled"}));
}

TEST_F(Templates, InstancesAreIndependentTrees) {
    GameObject& a = coin.Instantiate(scene);
    GameObject& b = coin.Instantiate(scene);
    a.GetComponent<Speed>()->value = 9;
    EXPECT_EQ(b.GetComponent<Speed>()->value, 4.0f);
    EXPECT_EQ(coin.Prototype().GetComponent<Speed>()->value, 4.0f);
}

TEST_F(Templates, NestedTemplatesInsideAPrototypeStayOutsideTheScene) {
    // The inner Instantiate gets a parent that has no scene, so the nested coin has none either
    // and runs no steps.
    Prefab holder("Holder", [this](GameObject& root) { coin.Instantiate(&root); });
    const GameObject& proto = holder.Prototype();
    ASSERT_EQ(proto.childCount(), 1u);
    EXPECT_EQ(proto.child(0).scene(), nullptr);
    EXPECT_TRUE(j.lines.empty());
    holder.Instantiate(scene);
    // Creation and enable for both Coin and Shine.
    EXPECT_EQ(j.lines.size(), 4u);
}

}  // namespace
