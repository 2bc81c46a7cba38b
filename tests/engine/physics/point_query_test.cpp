/*
 * Checks what point queries and rays return when several colliders compete, and when there are
 * none. The shared fixture stacks five colliders over the origin so that depth, creation order,
 * layers, and enabled and active state each change the answer. The ray test instead spreads
 * colliders along x, where distance decides.
 */
#include <gtest/gtest.h>

#include <vector>

#include "physics_test_scene.hpp"

namespace {

using namespace engine;

// Five colliders over the origin, made in this order: A (z 0), B (z -1),
// C (z 0, a trigger), D (z -1), and E, a child at local z 0 of a parent at z -5.
struct Overlapping : enginetest::PhysicsScene, ::testing::Test {
    // Members are initialised in the order they are declared, whatever this list says, and that
    // order is the creation order the tests expect. Moving a field below would change the results.
    Overlapping()
        : a(Make("A", {0, 0, 0}).AddComponent<BoxCollider2D>()),
          b(Make("B", {0.2f, 0, -1}).AddComponent<CircleCollider2D>()),
          c(Make("C", {0, 0, 0}).AddComponent<PolygonCollider2D>()),
          d(Make("D", {0, 0.1f, -1}).AddComponent<BoxCollider2D>()),
          parent(Make("Parent", {0, 0, -5})),
          e(Make("E", {0, 0, -5}, &parent).AddComponent<BoxCollider2D>()) {
        c.SetPoints({{-1, -1}, {1, -1}, {0, 1}});
        c.SetTrigger(true);
    }
    std::vector<Collider2D*> At(Vector2 p, int mask = Physics2D::AllLayers) {
        return Physics2D::OverlapPointAll(p, mask);
    }

    BoxCollider2D& a;
    CircleCollider2D& b;
    PolygonCollider2D& c;
    BoxCollider2D& d;
    GameObject& parent;
    BoxCollider2D& e;
};

using Hits = std::vector<Collider2D*>;

// E leads because its world z is -5, although its local z of 0 would place it with A and C. B and
// D tie at -1, A and C at 0, and each tie goes to the one made first.
TEST_F(Overlapping, LowestWorldZComesFirstThenCreationOrder) {
    EXPECT_EQ(At({0, 0}), (Hits{&e, &b, &d, &a, &c}));
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &e);
}

TEST_F(Overlapping, AZeroLengthRayAnswersLikeThePointQuery) {
    // The length is zero here because of the direction, and in the last check because of the
    // distance.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, Vector2::zero());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.get(), &e);
    EXPECT_EQ(hit.distance, 0.0f);
    EXPECT_EQ(hit.point, Vector2(0, 0));
    EXPECT_EQ(Physics2D::Raycast({0, 0}, Vector2::right(), 0.0f).collider.get(), &e);
}

TEST_F(Overlapping, SwitchedOffCollidersAndInactiveObjectsAreNeverHit) {
    // One collider is switched off itself and the other through its object; both must drop out.
    e.SetEnabled(false);
    b.gameObject().SetActive(false);
    EXPECT_EQ(At({0, 0}), (Hits{&d, &a, &c}));
    EXPECT_EQ(Physics2D::Raycast({0, 0}, Vector2::zero()).collider.get(), &d);
    EXPECT_FALSE(e.OverlapPoint({0, 0}));
    EXPECT_TRUE(d.OverlapPoint({0, 0}));
}

TEST_F(Overlapping, MovingAnObjectAlongZReordersAtOnce) {
    a.transform().SetPosition({0, 0, -9});
    // No frame runs after the move, so the query has to use the current transform.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), &a);
}

TEST_F(Overlapping, TheLayerMaskKeepsOnlyItsLayers) {
    d.gameObject().SetLayer(5);
    c.gameObject().SetLayer(5);
    // The mask has one bit per layer, so 1 << 5 selects layer 5 alone. Depth order still holds
    // within the selection.
    EXPECT_EQ(At({0, 0}, 1 << 5), (Hits{&d, &c}));
    EXPECT_EQ(At({0, 0}, ~(1 << 5)), (Hits{&e, &b, &a}));
    EXPECT_EQ(Physics2D::Raycast({0, 0}, Vector2::zero(), 0.0f, 1 << 5).collider.get(), &d);
}

TEST_F(Overlapping, APointOutsideEverythingFindsNothing) {
    EXPECT_TRUE(At({30, 30}).empty());
    EXPECT_EQ(Physics2D::OverlapPoint({30, 30}), nullptr);
    EXPECT_FALSE(Physics2D::Raycast({30, 30}, Vector2::zero()));
}

TEST(PointQuery, WithoutAnyColliderOrSceneNothingIsFound) {
    {
        // The inner block ends the scene's life, so the checks after it run with no current scene.
        Scene scene;
        EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    }
    ASSERT_EQ(Scene::Current(), nullptr);
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}).empty());
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, Vector2::up()));
    EXPECT_EQ(Physics2D::gravity(), Vector2(0, -9.81f));
}

TEST(RayCast, TheNearestColliderAlongTheRayIsHit) {
    enginetest::PhysicsScene s;
    auto& far = s.Make("Far", {6, 0, -3}).AddComponent<BoxCollider2D>();
    auto& near = s.Make("Near", {3, 0, 0}).AddComponent<CircleCollider2D>();

    // The direction is not of unit length, yet distance is in world units: the circle's near side
    // is at 3 - 0.5 = 2.5. Far has the lower z, which would win a point query but does not matter
    // along a ray.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider.get(), &near);
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);
    EXPECT_NEAR(hit.point.x, 2.5f, 1e-5f);

    // A reach of 2.0 stops short of the circle at 2.5.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2.0f));
    near.SetEnabled(false);
    hit = Physics2D::Raycast({0, 0}, {1, 0});
    // With the circle off, the ray goes on to the box, whose near side is at 6 - 0.5 = 5.5.
    EXPECT_EQ(hit.collider.get(), &far);
    EXPECT_NEAR(hit.distance, 5.5f, 1e-5f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));
}

}  // namespace
