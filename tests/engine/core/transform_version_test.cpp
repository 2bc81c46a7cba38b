/*
 * Checks the version stamp that lets a reader notice that an object's world pose may have changed
 * without comparing poses. A parameterised test builds a fresh chain for each case, records the
 * leaf's stamp and the global latest one, applies the case's change and expects both to have
 * risen. The changes touch the leaf itself or an ancestor, by value or by reparenting. A separate
 * test covers the other direction: reads, and changes below or beside an object, leave its stamp
 * as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/scene.hpp"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Scene;
using engine::Transform;
using engine::Vector3;

// A chain root > middle > leaf, plus a spare root to move things under.
struct Chain {
    // Declared first, since each reference below is initialised from the scene or from an object
    // made above it.
    Scene scene;
    GameObject& root = scene.CreateObject("root");
    GameObject& middle = root.CreateChild("middle");
    GameObject& leaf = middle.CreateChild("leaf");
    GameObject& spare = scene.CreateObject("spare");
};

// One way to change the chain; the name becomes part of the test's name, where gtest accepts just
// letters, digits and underscores.
struct ChangeCase {
    const char* name;
    std::function<void(Chain&)> change;
};

class TransformVersion : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(TransformVersion, EveryChangeUpTheChainRaisesTheLeafsStamp) {
    Chain c;
    const std::uint64_t before = c.leaf.transform().hierarchyVersion();
    // Taken before the change as well, because the second check is that the change raised the
    // global counter, not just the leaf's own stamp.
    const std::uint64_t latest = Transform::latestVersion();
    GetParam().change(c);
    EXPECT_GT(c.leaf.transform().hierarchyVersion(), before);
    EXPECT_GT(Transform::latestVersion(), latest);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TransformVersion,
    ::testing::Values(
        ChangeCase{"LeafLocalPosition",
                   [](Chain& c) {
                       c.leaf.transform().SetLocalPosition({1, 0, 0});
                   }},
        ChangeCase{"LeafLocalRotation",
                   [](Chain& c) {
                       c.leaf.transform().SetLocalRotation(Quaternion::Euler({0, 0, 30}));
                   }},
        ChangeCase{"LeafLocalEulerAngles",
                   [](Chain& c) {
                       c.leaf.transform().SetLocalEulerAngles({0, 0, 30});
                   }},
        ChangeCase{"LeafLocalScale",
                   [](Chain& c) {
                       c.leaf.transform().SetLocalScale({2, 2, 2});
                   }},
        ChangeCase{"LeafWorldPosition",
                   [](Chain& c) {
                       c.leaf.transform().SetPosition({0, 5, 0});
                   }},
        ChangeCase{"LeafWorldRotation",
                   [](Chain& c) {
                       c.leaf.transform().SetRotation(Quaternion::Euler({0, 0, 45}));
                   }},
        ChangeCase{"MiddleMoves",
                   [](Chain& c) {
                       c.middle.transform().SetLocalPosition({0, 1, 0});
                   }},
        ChangeCase{"RootTurns",
                   [](Chain& c) {
                       c.root.transform().SetEulerAngles({0, 0, 90});
                   }},
        // Without keeping the world pose no local value changes, yet the leaf moves.
        ChangeCase{"MiddleReparentedAsIs", [](Chain& c) { c.middle.SetParent(&c.spare, false); }},
        ChangeCase{"LeafReparentedKeepingItsPose",
                   [](Chain& c) { c.leaf.transform().SetParent(&c.spare.transform()); }},
        // A change that puts back the same value still counts: nobody compares poses.
        ChangeCase{"SameValueAgain", [](Chain& c) { c.leaf.transform().SetLocalPosition({}); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST(TransformVersionAlone, ReadingAndChangingOthersLeaveTheStampAlone) {
    Chain c;
    // The leaf lies below middle and spare is in another tree, so neither can move middle; a stamp
    // depends on the object itself and what is above it.
    const std::uint64_t before = c.middle.transform().hierarchyVersion();
    (void)c.middle.transform().position();
    (void)c.middle.transform().TransformPoint({1, 1, 0});
    c.leaf.transform().SetLocalPosition({3, 0, 0});
    c.spare.transform().SetLocalPosition({3, 0, 0});
    EXPECT_EQ(c.middle.transform().hierarchyVersion(), before);
}

}  // namespace
