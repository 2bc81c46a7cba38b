/*
 * Checks how a child's world pose follows from its parent's, and how world values are turned back
 * into local ones. Before each test the fixture builds one parent, moved, turned by 90 degrees
 * about z and doubled in x and y, with one child a unit along the parent's x. The tests then read,
 * set or reparent that pair and compare the results within a small tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.hpp"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Scene;
using engine::Vector3;

bool near(const Vector3& a, const Vector3& b) {
    return Vector3::Approximately(a, b, 1e-4f);
}

class Transforms : public ::testing::Test {
protected:
    // The scene must come first: the two references below are initialised from it, in order of
    // declaration.
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = parent.CreateChild("child");

    void SetUp() override {
        parent.transform().SetPosition({10, 0, 0});
        parent.transform().SetEulerAngles({0, 0, 90});
        parent.transform().SetLocalScale({2, 2, 1});
        child.transform().SetLocalPosition({1, 0, 0});
    }
};

TEST_F(Transforms, WorldPoseComposesParentPositionRotationAndScale) {
    // Scale acts first, then rotation, then translation: (1,0,0) doubles to (2,0,0), turns to
    // (0,2,0) and lands at (10,2,0).
    EXPECT_TRUE(near(child.transform().position(), {10, 2, 0}));
    EXPECT_NEAR(child.transform().eulerAngles().z, 90, 1e-3);
    EXPECT_TRUE(near(child.transform().lossyScale(), {2, 2, 1}));
    EXPECT_TRUE(near(child.transform().right(), {0, 1, 0}));
}

TEST_F(Transforms, SettingWorldValuesSolvesForLocalOnes) {
    child.transform().SetPosition({10, 4, 0});
    // (10,4,0) less the parent's position is (0,4,0), turned back by 90 it is (4,0,0), and halved
    // it is (2,0,0).
    EXPECT_TRUE(near(child.transform().localPosition(), {2, 0, 0}));
    child.transform().SetEulerAngles({0, 0, 135});
    EXPECT_NEAR(child.transform().localEulerAngles().z, 45, 1e-3);
}

TEST_F(Transforms, PointConversionsRoundTrip) {
    const Vector3 local{0.5f, -3, 0};
    Vector3 world = child.transform().TransformPoint(local);
    EXPECT_TRUE(near(child.transform().InverseTransformPoint(world), local));
    EXPECT_TRUE(near(parent.transform().InverseTransformPoint({10, 2, 0}), {1, 0, 0}));
}

TEST_F(Transforms, ReparentingKeepsTheWorldPoseOrTheLocalValuesAsAsked) {
    GameObject& other = scene.CreateObject("other");
    other.transform().SetPosition({-5, 0, 0});
    child.SetParent(&other);
    EXPECT_TRUE(near(child.transform().position(), {10, 2, 0}));
    EXPECT_TRUE(near(child.transform().lossyScale(), {2, 2, 1}));
    EXPECT_NEAR(child.transform().eulerAngles().z, 90, 1e-3);
    child.transform().SetParent(&parent.transform(), false);
    // The earlier move kept the world pose, so the local position became (10,2,0) - (-5,0,0) =
    // (15,2,0); passing false carries that over unchanged.
    EXPECT_TRUE(near(child.transform().localPosition(), {15, 2, 0}));
    EXPECT_EQ(child.parent(), &parent);
    EXPECT_EQ(other.childCount(), 0u);
}

TEST_F(Transforms, ReparentingUnderItsOwnSubtreeIsRefused) {
    parent.SetParent(&child);
    EXPECT_EQ(parent.parent(), nullptr);
    EXPECT_EQ(child.parent(), &parent);
}

TEST_F(Transforms, ChildrenAreFoundByName) {
    EXPECT_EQ(parent.FindChild("child"), &child);
    EXPECT_EQ(parent.FindChild("none"), nullptr);
    EXPECT_TRUE(child.IsChildOf(parent));
}

}  // namespace
