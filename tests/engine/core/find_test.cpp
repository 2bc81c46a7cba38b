/*
 * Checks how a scene and its objects look up components and objects: by type, by tag, and up or
 * down the hierarchy. Each test builds a few objects in the fixture's own scene and compares the
 * returned pointers with references kept from creation. By default the searches pass over inactive
 * objects, and the type and hierarchy searches take a true argument to include them.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"

namespace {

using engine::GameObject;
using engine::Scene;

class Camera : public engine::Component {};
class Manager : public engine::Component {};
class SpecialManager : public Manager {};

class Finding : public ::testing::Test {
protected:
    Scene scene;
};

TEST_F(Finding, FirstOfATypeIsOnAnActiveObjectInCreationOrder) {
    GameObject& off = scene.CreateObject("off");
    auto& hidden = off.AddComponent<Manager>();
    off.SetActive(false);
    // A search for Manager also matches the derived SpecialManager.
    auto& first = scene.CreateObject("first").AddComponent<SpecialManager>();
    scene.CreateObject("second").AddComponent<Manager>();
    EXPECT_EQ(scene.FindFirst<Manager>(), &first);
    EXPECT_EQ(scene.FindAll<Manager>().size(), 2u);
    EXPECT_EQ(scene.FindAll<Manager>(true).front(), &hidden);
    // Takes effect at once, so the next search already moves on to "second" without a frame in
    // between.
    engine::DestroyImmediate(first.gameObject());
    EXPECT_EQ(scene.FindFirst<Manager>()->gameObject().name(), "second");
}

TEST_F(Finding, DisabledComponentsAreFoundOnActiveObjects) {
    auto& m = scene.CreateObject("m").AddComponent<Manager>();
    // Only the object's active state filters this search, not the component's own enabled flag.
    m.SetEnabled(false);
    EXPECT_EQ(scene.FindFirst<Manager>(), &m);
}

TEST_F(Finding, ObjectsByTagAreActiveOnesInCreationOrder) {
    GameObject& a = scene.CreateObject("a");
    GameObject& b = scene.CreateObject("b");
    GameObject& c = scene.CreateObject("c");
    for (GameObject* o : {&a, &b, &c}) o->SetTag("Player");
    a.SetActive(false);
    EXPECT_EQ(scene.FindWithTag("Player"), &b);
    EXPECT_EQ(scene.FindAllWithTag("Player"), (std::vector<GameObject*>{&b, &c}));
    EXPECT_EQ(scene.FindWithTag("Nobody"), nullptr);
}

TEST_F(Finding, MainCameraIsTheFirstEnabledCameraTaggedForIt) {
    GameObject& untagged = scene.CreateObject("plain");
    untagged.AddComponent<Camera>();
    GameObject& disabled = scene.CreateObject("disabled");
    disabled.SetTag("MainCamera");
    // Has the right tag and comes before main, but is skipped because the component is disabled.
    disabled.AddComponent<Camera>().SetEnabled(false);
    GameObject& main = scene.CreateObject("main");
    main.SetTag("MainCamera");
    auto& cam = main.AddComponent<Camera>();
    EXPECT_EQ(scene.FindFirstEnabledWithTag<Camera>("MainCamera"), &cam);
}

TEST_F(Finding, ComponentsOnSelfChildrenAndParents) {
    GameObject& root = scene.CreateObject("root");
    auto& top = root.AddComponent<Manager>();
    GameObject& mid = root.CreateChild("mid");
    GameObject& leaf = mid.CreateChild("leaf");
    auto& deep = leaf.AddComponent<Camera>();
    EXPECT_EQ(root.GetComponent<Camera>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Camera>(), &deep);
    EXPECT_EQ(leaf.GetComponentInParent<Manager>(), &top);
    EXPECT_EQ(deep.GetComponent<Camera>(), &deep);
    // The search upwards stops at the nearest match, so this one now hides the Manager on root.
    auto& onMid = mid.AddComponent<Manager>();
    EXPECT_EQ(leaf.GetComponentInParent<Manager>(), &onMid);
    // Also takes leaf out of the default search, though leaf itself was never switched off.
    mid.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Camera>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Camera>(true), &deep);
    // Inactive objects on the way up are passed over unless asked for.
    EXPECT_EQ(leaf.GetComponentInParent<Manager>(), &top);
    EXPECT_EQ(leaf.GetComponentInParent<Manager>(true), &onMid);
    // The three are top, onMid and deep, so root's own component counts as well.
    EXPECT_EQ(root.GetComponentsInChildren<engine::Component>(true).size(), 3u);
}

}  // namespace
