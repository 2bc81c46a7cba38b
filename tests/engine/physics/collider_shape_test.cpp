/*
 * Checks which points a collider contains and which pairs of world shapes overlap, using two
 * tables of cases. A containment row carries a builder function, which the test runs inside its
 * own fresh scene before asking both the collider and the scene-wide query about one point. An
 * overlap row needs no scene, since it holds finished world-space shapes, and the pair is tried in
 * both orders. Many rows sit close to a boundary, so a wrong rotation, scale or offset changes the
 * answer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "physics_test_scene.hpp"

namespace {

using namespace engine;

// The row stores a function because a collider can only be made in a live scene, and none exists
// yet when the table is built. The returned reference is good only as long as the scene passed in.
struct ContainCase {
    const char* name;
    std::function<Collider2D&(enginetest::PhysicsScene&)> build;
    Vector2 point;
    bool inside;
};

class ColliderContains : public ::testing::TestWithParam<ContainCase> {};

TEST_P(ColliderContains, FollowsPositionRotationAndScale) {
    enginetest::PhysicsScene s;
    // Each builder adds just one collider, so for an outside point the scene query has no other
    // collider to return.
    Collider2D& c = GetParam().build(s);
    EXPECT_EQ(c.OverlapPoint(GetParam().point), GetParam().inside);
    // The scene query agrees with the collider's own test.
    EXPECT_EQ(Physics2D::OverlapPoint(GetParam().point) == &c, GetParam().inside);
}

Collider2D& WideBoxTurned45(enginetest::PhysicsScene& s) {
    // A unit box stretched to 4 x 1 and turned so its long side runs along x = y.
    auto& o = s.Make("Box");
    // The half extents become 2 along the box and 0.5 across it. The point (1.3, 1.3) is 1.84
    // along and so inside, while (1.5, 1.5) is 2.12 along and past the end.
    o.transform().SetLocalScale({4, 1, 1});
    o.transform().SetEulerAngles({0, 0, 45});
    return o.AddComponent<BoxCollider2D>();
}

Collider2D& OffsetBoxUnderTurnedScaledParent(enginetest::PhysicsScene& s) {
    // Parent at (1, 1), turned 90 degrees, scaled 2: the box's offset (1, 0)
    // lands at (1, 3) and its unit size becomes 2 x 2.
    auto& parent = s.Make("Parent", {1, 1, 0});
    parent.transform().SetEulerAngles({0, 0, 90});
    parent.transform().SetLocalScale({2, 2, 2});
    auto& child = parent.CreateChild("Child");
    auto& box = child.AddComponent<BoxCollider2D>();
    // The offset goes through the parent's whole transform: (1, 0) is scaled to (2, 0), turned to
    // (0, 2), then moved by (1, 1) to (1, 3). The box therefore covers x 0..2 and y 2..4.
    box.SetOffset({1, 0});
    return box;
}

Collider2D& LShapeTurnedAndStretched(enginetest::PhysicsScene& s) {
    // A concave L (notch at local (1..2, 1..2)), scaled (2, 1) then turned 90
    // degrees: local (x, y) lands at (-y, 2x).
    auto& o = s.Make("L");
    // The notch lands at world x -2..-1, y 2..4. A test against the convex outline would wrongly
    // accept part of it.
    o.transform().SetLocalScale({2, 1, 1});
    o.transform().SetEulerAngles({0, 0, 90});
    auto& poly = o.AddComponent<PolygonCollider2D>();
    poly.SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
    return poly;
}

Collider2D& TallCircle(enginetest::PhysicsScene& s) {
    auto& o = s.Make("Circle");
    // The larger scale sets the radius, 0.5 * 3 = 1.5, and the shape stays a circle instead of
    // becoming an ellipse.
    o.transform().SetLocalScale({1, 3, 1});
    return o.AddComponent<CircleCollider2D>();  // radius 0.5, scaled by 3 in both directions
}

// Some rows pin one particular mistake. (1.9, 0.4) lies in the 4 x 1 box only if its turn is
// ignored, and (3, 1) is where the child box would be centred without the parent's turn. (-0.5, 4)
// maps back to local (2, 0.5), exactly on an edge, which counts as inside. (1.2, 1.2) is 1.70 from
// the centre, outside the circle but inside its bounding square.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderContains,
    ::testing::Values(
        ContainCase{"TurnedBoxAlongItsLength", WideBoxTurned45, {1.3f, 1.3f}, true},
        ContainCase{"TurnedBoxPastItsEnd", WideBoxTurned45, {1.5f, 1.5f}, false},
        ContainCase{"TurnedBoxAcrossInside", WideBoxTurned45, {0.25f, -0.25f}, true},
        ContainCase{"TurnedBoxAcrossOutside", WideBoxTurned45, {0.5f, -0.5f}, false},
        ContainCase{"TurnedBoxUnturnedCorner", WideBoxTurned45, {1.9f, 0.4f}, false},
        ContainCase{"ChildBoxInside", OffsetBoxUnderTurnedScaledParent, {1, 3.9f}, true},
        ContainCase{"ChildBoxAbove", OffsetBoxUnderTurnedScaledParent, {1, 4.1f}, false},
        ContainCase{"ChildBoxRight", OffsetBoxUnderTurnedScaledParent, {2.1f, 3}, false},
        ContainCase{"ChildBoxWhereTheOffsetWouldBeUnturned", OffsetBoxUnderTurnedScaledParent, {3, 1}, false},
        ContainCase{"LArmAlongX", LShapeTurnedAndStretched, {-0.5f, 3}, true},
        ContainCase{"LArmAlongY", LShapeTurnedAndStretched, {-1.5f, 1}, true},
        ContainCase{"LNotch", LShapeTurnedAndStretched, {-1.5f, 3}, false},
        ContainCase{"LBeyondArm", LShapeTurnedAndStretched, {-0.5f, 5}, false},
        ContainCase{"LOnItsEdge", LShapeTurnedAndStretched, {-0.5f, 4}, true},
        ContainCase{"CircleUp", TallCircle, {0, 1.4f}, true},
        ContainCase{"CircleSideStaysRound", TallCircle, {1.4f, 0}, true},
        ContainCase{"CircleDiagonalOutside", TallCircle, {1.2f, 1.2f}, false}),
    [](const ::testing::TestParamInfo<ContainCase>& info) { return std::string(info.param.name); });

TEST(ColliderContains, APolygonWithoutPointsContainsNothing) {
    enginetest::PhysicsScene s;
    // No points are set, so the query at the object's own position has to cope with an outline
    // that has no vertices.
    auto& poly = s.Make("Empty").AddComponent<PolygonCollider2D>();
    EXPECT_FALSE(poly.OverlapPoint({0, 0}));
}

struct OverlapCase {
    const char* name;
    WorldShape2D a;
    WorldShape2D b;
    bool overlap;
};

class ShapeOverlap : public ::testing::TestWithParam<OverlapCase> {};

// Swapping the arguments matters for mixed pairs such as polygon and circle, where the answer must
// not depend on which shape comes first.
TEST_P(ShapeOverlap, EitherWayRound) {
    EXPECT_EQ(ShapesOverlap(GetParam().a, GetParam().b), GetParam().overlap);
    EXPECT_EQ(ShapesOverlap(GetParam().b, GetParam().a), GetParam().overlap);
}

// half is half the side length, and the corners run counter-clockwise, as they do in the two
// helpers below.
WorldShape2D Square(float x, float y, float half) {
    return WorldShape2D::Polygon(
        {{x - half, y - half}, {x + half, y - half}, {x + half, y + half}, {x - half, y + half}});
}
// r is the distance from centre to corner, so the shape covers the points with |dx| + |dy| <= r.
WorldShape2D Diamond(float x, float y, float r) {
    return WorldShape2D::Polygon({{x, y - r}, {x + r, y}, {x, y + r}, {x - r, y}});
}
WorldShape2D L() {
    return WorldShape2D::Polygon({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
}

// Touching counts as overlap: the circles 3 apart with radii 1 and 2 meet. Square corner (1, 1) is
// |dx| + |dy| = 2 from the diamond at (2, 2), beyond its 1.2, but 1.8 from the one at (1.9, 1.9),
// within its 2. The notch walls are 0.5 from (1.5, 1.5), between the radii 0.45 and 0.55. In the
// rows with one shape inside another no edges cross, so edge tests alone would miss them.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ShapeOverlap,
    ::testing::Values(
        OverlapCase{"SquaresApart", Square(0, 0, 1), Square(2.1f, 0, 1), false},
        OverlapCase{"SquaresTouching", Square(0, 0, 1), Square(2, 0, 1), true},
        OverlapCase{"SquareInsideSquare", Square(0, 0, 3), Square(0.5f, 0, 0.5f), true},
        // Bounds overlap, shapes do not.
        OverlapCase{"DiamondNearSquareCorner", Square(0, 0, 1), Diamond(2, 2, 1.2f), false},
        OverlapCase{"DiamondIntoSquareCorner", Square(0, 0, 1), Diamond(1.9f, 1.9f, 2), true},
        OverlapCase{"CircleInTheNotch", L(), WorldShape2D::Circle({1.5f, 1.5f}, 0.45f), false},
        OverlapCase{"CircleReachingOutOfTheNotch", L(), WorldShape2D::Circle({1.5f, 1.5f}, 0.55f), true},
        OverlapCase{"CircleInsideSquare", Square(0, 0, 2), WorldShape2D::Circle({0, 0}, 0.1f), true},
        OverlapCase{"CircleOffSquareCorner", Square(0, 0, 1), WorldShape2D::Circle({1.6f, 1.6f}, 0.8f),
                    false},
        OverlapCase{"CirclesTouching", WorldShape2D::Circle({0, 0}, 1), WorldShape2D::Circle({3, 0}, 2),
                    true},
        OverlapCase{"CirclesApart", WorldShape2D::Circle({0, 0}, 1), WorldShape2D::Circle({3.1f, 0}, 2),
                    false},
        OverlapCase{"EmptyPolygon", WorldShape2D::Polygon({}), Square(0, 0, 1), false}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return std::string(info.param.name); });

}  // namespace
