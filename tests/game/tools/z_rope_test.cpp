/*
 * Checks a rope that fills the line between its nodes with copies of segment templates and joins
 * them with hinges. Switching the rope on builds it, so the fixture fills in the fields while the
 * object is off and then turns it on; later changes need another enable or a call to UpdateRope.
 * The tests then read the result from the rope's children, in order: their positions, templates,
 * bodies and joints. Most run no frame at all, because the rope is complete as soon as it is
 * enabled; only the pull towards a start object needs stepping.
 */
#include "game/tools/z_rope.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/physics/hinge_joint_2d.hpp"
#include "engine/physics/rigidbody_2d.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"

namespace {

using engine::GameObject;
using engine::HingeJoint2D;
using engine::Rigidbody2D;
using engine::RigidbodyType2D;
using engine::Vector2;
using engine::Vector3;

constexpr double kFrame = 1.0 / 64;

// A segment template `height` units high (0.2 wide), named after its sprite.
std::shared_ptr<const engine::Prefab> Template(const std::string& name, float height = 1.0f,
                                               std::function<void(GameObject&)> more = {}) {
    // Everything is captured by value, because the prefab runs this later, each time a rope makes
    // a segment, when the arguments here are long gone.
    return std::make_shared<engine::Prefab>(name, [name, height, more](GameObject& root) {
        // At 100 pixels per unit, a height of 1 gives 20 x 100 pixels, or 0.2 x 1 units.
        root.AddComponent<engine::SpriteRenderer>().SetSprite(
            engine::Sprite::Create(name, {0, 0, 20, 100 * height}, 100));
        // Runs last, so it can change what was set up before it.
        if (more) more(root);
    });
}

class RopeTest : public ::testing::Test {
protected:
    // Matches the physics step to the frame, so the two advance together.
    RopeTest() { scene.clock().fixedDeltaTime = kFrame; }

    // Authored while off, then switched on: the first build.
    zRope& MakeRope(std::vector<Vector3> nodes, const std::function<void(zRope&)>& author = {}) {
        auto& object = scene.CreateObject("rope");
        object.SetActive(false);
        auto& rope = object.AddComponent<zRope>();
        rope.nodes = std::move(nodes);
        rope.SegmentsPrefabs = {Template("link")};
        // Runs after the defaults, so a test can replace the nodes or templates, and before the
        // switch-on, so the first build already uses them.
        if (author) author(rope);
        object.SetActive(true);
        return rope;
    }

    // Relies on the segments being the rope's only children and on their order along the rope.
    static std::vector<GameObject*> Segments(const zRope& rope) {
        std::vector<GameObject*> out;
        for (std::size_t i = 0; i < rope.gameObject().childCount(); ++i)
            out.push_back(&rope.gameObject().child(i));
        return out;
    }

    // Every name ends in a space, so six segments from one template A read as "A A A A A A ".
    static std::string Templates(const zRope& rope) {
        std::string names;
        for (GameObject* segment : Segments(rope))
            names += segment->GetComponent<engine::SpriteRenderer>()->sprite().name() + " ";
        return names;
    }

    // The link joint of a segment (its first hinge joint).
    static HingeJoint2D* LinkOf(const GameObject& segment) { return segment.GetComponent<HingeJoint2D>(); }

    engine::LogCapture log;
    engine::Scene scene;
};

TEST_F(RopeTest, AStraightSpanIsLaidEndToEndLinkedAndHeldAtBothEnds) {
    zRope& rope = MakeRope({{0, 0, 0}, {6, 0, 0}});
    const auto segments = Segments(rope);
    ASSERT_EQ(segments.size(), 6u);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const GameObject& s = *segments[i];
        EXPECT_EQ(s.name(), "Segment_" + std::to_string(i));
        // Each segment is 1 unit long and placed by its centre: 0.5, 1.5 and so on up to 5.5.
        EXPECT_NEAR(s.transform().localPosition().x, 0.5f + static_cast<float>(i), 1e-5f);
        EXPECT_NEAR(s.transform().localPosition().y, 0.0f, 1e-5f);
        // A segment's length runs along its own y axis, so a span towards +x needs a turn of -90,
        // which reads back as 270.
        EXPECT_NEAR(s.transform().localEulerAngles().z, 270.0f, 1e-3f) << "turned by -90 degrees";
        ASSERT_NE(s.GetComponent<Rigidbody2D>(), nullptr);
        const HingeJoint2D* joint = LinkOf(s);
        if (i == 0) {
            EXPECT_EQ(joint, nullptr) << "the first segment has nothing before it";
            continue;
        }
        ASSERT_NE(joint, nullptr) << i;
        EXPECT_EQ(joint->connectedBody(), segments[i - 1]->GetComponent<Rigidbody2D>());
        // The lower end of a segment meets the upper end of the one before. Segment 1 has its
        // centre at x 1.5 and segment 0 at 0.5, so both points lie at x 1.
        EXPECT_EQ(joint->anchor(), Vector2(0, -0.5f));
        EXPECT_EQ(joint->connectedAnchor(), Vector2(0, 0.5f));
        EXPECT_TRUE(joint->useLimits());
        EXPECT_NEAR(joint->limits().lower, -45.0f, 1e-4f);
        EXPECT_NEAR(joint->limits().upper, 45.0f, 1e-4f);
        EXPECT_EQ(joint->breakForce(), std::numeric_limits<float>::infinity()) << "links never break";
    }
    // Both ends are static although no hang was asked for; without that the rope would simply
    // fall.
    EXPECT_EQ(segments.front()->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
    EXPECT_EQ(segments.back()->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
    EXPECT_EQ(segments[2]->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Dynamic);
    EXPECT_EQ(rope.firstSegment.get(), segments.front());
    EXPECT_EQ(rope.lastSegment.get(), segments.back());
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(RopeTest, ASpanTakesAWholeNumberOfSegmentsByTheOverflowMode) {
    struct Case {
        float length;
        LineOverflowMode mode;
        std::size_t segments;
    };
    // Round takes halves to the even number, so 2.5 gives 2 but 3.5 gives 4. Shrink goes down and
    // Extend goes up. At 0.4, Round leaves no segment at all while Extend still lays one.
    const Case cases[] = {
        {2.5f, LineOverflowMode::Round, 2},  {2.5f, LineOverflowMode::Shrink, 2},
        {2.5f, LineOverflowMode::Extend, 3}, {3.5f, LineOverflowMode::Round, 4},
        {3.5f, LineOverflowMode::Shrink, 3}, {3.5f, LineOverflowMode::Extend, 4},
        {0.4f, LineOverflowMode::Round, 0},  {0.4f, LineOverflowMode::Extend, 1},
    };
    for (const Case& c : cases) {
        zRope& rope = MakeRope({{0, 0, 0}, {0, c.length, 0}}, [&](zRope& r) { r.OverflowMode = c.mode; });
        EXPECT_EQ(Segments(rope).size(), c.segments) << c.length << " mode " << static_cast<int>(c.mode);
        scene.DestroyImmediate(rope.gameObject());
    }
    // With a factor of 0.5 the spacing is 1.5 units: 6 / 1.5 = 4 segments, and the second centre
    // is at 1.5 * 1.5 = 2.25. The joint anchors follow the spacing, half of 1.5, and not the
    // sprite's height.
    zRope& overlapping = MakeRope({{0, 0, 0}, {6, 0, 0}}, [](zRope& r) { r.overlapFactor = 0.5f; });
    EXPECT_EQ(Segments(overlapping).size(), 4u) << "1.5 units a segment";
    EXPECT_NEAR(Segments(overlapping)[1]->transform().localPosition().x, 2.25f, 1e-5f);
    EXPECT_EQ(LinkOf(*Segments(overlapping)[1])->anchor(), Vector2(0, -0.75f));
}

TEST_F(RopeTest, TheFirstLinkOfASpanAllowsTheBendFromTheSpanBefore) {
    zRope& rope = MakeRope({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}});
    const auto segments = Segments(rope);
    ASSERT_EQ(segments.size(), 6u);
    // Each span holds two segments, so segments 2 and 4 open a new span after a turn of 90 degrees
    // and their limits run from 45 to 135. The first entry is not read, since segment 0 has no
    // link.
    const float middles[] = {0, 0, 90, 0, 90, 0};
    for (std::size_t i = 1; i < segments.size(); ++i) {
        const HingeJoint2D* joint = LinkOf(*segments[i]);
        ASSERT_NE(joint, nullptr);
        EXPECT_NEAR(joint->limits().lower, middles[i] - 45.0f, 1e-3f) << i;
        EXPECT_NEAR(joint->limits().upper, middles[i] + 45.0f, 1e-3f) << i;
    }
    // The second span goes straight up from (2, 0), so its first centre is half a segment above
    // the corner and needs no turn.
    EXPECT_NEAR(segments[2]->transform().localPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(segments[2]->transform().localPosition().y, 0.5f, 1e-5f);
    EXPECT_NEAR(segments[2]->transform().localEulerAngles().z, 0.0f, 1e-3f);

    // The same corner without a limit: the joint may turn freely but now breaks at the given
    // force.
    zRope& free = MakeRope({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, [](zRope& r) {
        r.useBendLimit = false;
        r.BreakableJoints = true;
        r.BreakForce = 30;
    });
    const HingeJoint2D* joint = LinkOf(*Segments(free)[2]);
    EXPECT_FALSE(joint->useLimits());
    EXPECT_EQ(joint->breakForce(), 30.0f);
}

TEST_F(RopeTest, RoundRobinRunsFromTheSecondTemplateAndPassesOverEmptyOnes) {
    struct Case {
        std::vector<std::shared_ptr<const engine::Prefab>> templates;
        const char* order;
    };
    // The turn starts at index 1 and wraps round. With one template that is A again; with an empty
    // entry at index 1 the first pick moves on to C, and the gap is skipped on each later round.
    const Case cases[] = {
        {{Template("A"), Template("B"), Template("C")}, "B C A B C A "},
        {{Template("A")}, "A A A A A A "},
        {{Template("A"), nullptr, Template("C")}, "C A C A C A "},
    };
    for (const Case& c : cases) {
        zRope& rope = MakeRope({{0, 0, 0}, {6, 0, 0}}, [&](zRope& r) { r.SegmentsPrefabs = c.templates; });
        EXPECT_EQ(Templates(rope), c.order);
        scene.DestroyImmediate(rope.gameObject());
    }
    zRope& random = MakeRope({{0, 0, 0}, {6, 0, 0}}, [](zRope& r) {
        // The empty entry is not in first place, because a rope whose first template is empty is
        // not built at all.
        r.SegmentsPrefabs = {Template("A"), nullptr, Template("C")};
        r.SegmentsMode = SegmentSelectionMode::Random;
    });
    EXPECT_EQ(Templates(random).find("  "), std::string::npos);
    EXPECT_EQ(Segments(random).size(), 6u) << "an empty entry never leaves a gap";
}

TEST_F(RopeTest, HungEndsHoldOnTheBodyWhoseSpriteIsThereElseOnTheWorldPoint) {
    auto& hook = scene.CreateObject("hook");
    hook.transform().SetPosition({-1, 2, 0});
    // The quarter turn makes the hook's axes differ from the world's, so an anchor that left out
    // the body's rotation would give other numbers.
    hook.transform().SetLocalEulerAngles({0, 0, 90});
    hook.AddComponent<engine::SpriteRenderer>().SetSprite(
        engine::Sprite::Create("hook", {0, 0, 100, 100}, 100));
    auto& hookBody = hook.AddComponent<Rigidbody2D>();
    hookBody.SetBodyType(RigidbodyType2D::Static);

    // Anchors are in the rope's space: a rope standing at (-1, 2) starts on the hook.
    zRope& rope = MakeRope({{0, 0, 0}, {4, 0, 0}}, [](zRope& r) {
        r.transform().SetPosition({-1, 2, 0});
        r.HangFirstSegment = true;
        // From the rope at (-1, 2) this is the world point (-0.9, 2.2), inside the hook's 1 x 1
        // sprite, which reaches from (-1.5, 1.5) to (-0.5, 2.5).
        r.FirstSegmentConnectionAnchor = {0.1f, 0.2f};
        r.HangLastSegment = true;
        // This is the world point (4, 2), one unit past the end of the rope, where there is no
        // sprite.
        r.LastSegmentConnectionAnchor = {5, 0};
    });
    const auto hung = Segments(rope);
    ASSERT_EQ(hung.size(), 4u);
    const auto firstJoints = hung.front()->GetComponents<HingeJoint2D>();
    // The first segment has no link, so its only joint is the hang.
    ASSERT_EQ(firstJoints.size(), 1u);
    EXPECT_EQ(firstJoints[0]->connectedBody(), &hookBody);
    // (-0.9, 2.2) in the hook's space, turned a quarter: (0.2, -0.1).
    EXPECT_NEAR(firstJoints[0]->connectedAnchor().x, 0.2f, 1e-5f);
    EXPECT_NEAR(firstJoints[0]->connectedAnchor().y, -0.1f, 1e-5f);
    // The same point in the first segment's space (centre (-0.5, 2), turned -90).
    EXPECT_NEAR(firstJoints[0]->anchor().x, -0.2f, 1e-5f);
    EXPECT_NEAR(firstJoints[0]->anchor().y, -0.4f, 1e-5f);

    const auto lastJoints = hung.back()->GetComponents<HingeJoint2D>();
    // The link is added before the hang, so the hang is the second joint; reading just the first
    // hinge gives the link.
    ASSERT_EQ(lastJoints.size(), 2u) << "its link and its hang";
    EXPECT_EQ(lastJoints[1]->connectedBody(), nullptr);
    EXPECT_EQ(lastJoints[1]->connectedAnchor(), Vector2(4, 2)) << "nothing there: the world point";
    EXPECT_EQ(hung.back()->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
}

// The single segment is both first and last. It has no link, and the second hang must add a joint
// of its own and not reuse the first; the first end's hang comes first.
TEST_F(RopeTest, BothHangsOfAOneSegmentRopeMakeTwoJoints) {
    zRope& rope = MakeRope({{0, 0, 0}, {1, 0, 0}}, [](zRope& r) {
        r.HangFirstSegment = true;
        r.FirstSegmentConnectionAnchor = {0, 0};
        r.HangLastSegment = true;
        r.LastSegmentConnectionAnchor = {1, 0};
    });
    const auto segments = Segments(rope);
    ASSERT_EQ(segments.size(), 1u);
    const auto joints = segments[0]->GetComponents<HingeJoint2D>();
    ASSERT_EQ(joints.size(), 2u);
    EXPECT_EQ(joints[0]->connectedAnchor(), Vector2(0, 0));
    EXPECT_EQ(joints[1]->connectedAnchor(), Vector2(1, 0));
}

TEST_F(RopeTest, EveryEnableRebuildsFromTheLineAndDisablingSwitchesTheSegmentsOff) {
    auto& lineObject = scene.CreateObject("line");
    auto& line = lineObject.AddComponent<engine::LineRenderer>();
    line.SetPositions({{0, 0, 0}, {3, 0, 0}});
    // No nodes are given, so the three segments can only come from the line.
    zRope& rope = MakeRope({}, [&](zRope& r) { r.myLine = &line; });
    ASSERT_EQ(Segments(rope).size(), 3u);
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    const engine::Ref<GameObject> old = Segments(rope)[1];

    rope.SetEnabled(false);
    // Disabling keeps the segments and only switches them off; they are replaced on the next
    // enable.
    for (GameObject* segment : Segments(rope)) EXPECT_FALSE(segment->activeSelf());
    line.SetPositions({{0, 0, 0}, {0, 2, 0}});
    rope.SetEnabled(true);
    EXPECT_FALSE(old) << "the old segments go at once";
    const auto segments = Segments(rope);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0]->name(), "Segment_0");
    EXPECT_TRUE(segments[0]->activeSelf());
    EXPECT_NEAR(segments[1]->transform().localPosition().y, 1.5f, 1e-5f);

    zRope& unlined = MakeRope({{-3, 0, 0}, {3, 0, 0}}, [](zRope& r) { r.myLine = nullptr; });
    EXPECT_EQ(Segments(unlined).size(), 6u) << "no line: the nodes it has";
}

TEST_F(RopeTest, WithoutPhysicsSegmentsAreLaidButNeitherLinkedNorHeld) {
    zRope& rope = MakeRope({{0, 0, 0}, {3, 0, 0}}, [](zRope& r) {
        r.EnablePhysics = false;
        // A hang is asked for on purpose: with physics off it must not bring in a joint or a body.
        r.HangFirstSegment = true;
    });
    ASSERT_EQ(Segments(rope).size(), 3u);
    for (GameObject* segment : Segments(rope)) {
        EXPECT_EQ(segment->GetComponent<Rigidbody2D>(), nullptr);
        EXPECT_EQ(segment->GetComponent<HingeJoint2D>(), nullptr);
    }
}

TEST_F(RopeTest, ContentThatCannotMakeARopeLeavesItEmptyWithAWarning) {
    struct Case {
        const char* name;
        std::vector<std::shared_ptr<const engine::Prefab>> templates;
        std::vector<Vector3> nodes;
        const char* warning;  // none: silently empty
    };
    const auto noSprite = std::make_shared<engine::Prefab>("bare", [](GameObject&) {});
    // Turned by 90 degrees, the flattened sprite still covers its 0.2 width vertically, so its
    // height in the world would not give away the scale of 0.
    const auto flat = Template("flat", 1.0f, [](GameObject& root) {
        root.transform().SetLocalEulerAngles({0, 0, 90});
        root.transform().SetLocalScale({1, 0, 1});
    });
    // An empty first template stops the build even though B is usable. Too few nodes or no length
    // just give an empty rope with no message. A rope of 10500 segments is refused as a whole, not
    // cut off at 10000.
    const Case cases[] = {
        {"no templates", {}, {{0, 0, 0}, {3, 0, 0}}, "Rope Segments Prefabs is Empty"},
        {"first template empty", {nullptr, Template("B")}, {{0, 0, 0}, {3, 0, 0}}, "shows no sprite"},
        {"first template without sprite", {noSprite}, {{0, 0, 0}, {0, 0, 0}, {3, 0, 0}}, "shows no sprite"},
        {"first template flattened", {flat}, {{0, 0, 0}, {3, 0, 0}}, "local scale y of 0"},
        {"one node", {Template("A")}, {{0, 0, 0}}, nullptr},
        {"a zero-length span", {Template("A")}, {{1, 1, 0}, {1, 1, 0}}, nullptr},
        {"too long", {Template("A")}, {{0, 0, 0}, {10500, 0, 0}}, "more than 10000 segments"},
    };
    for (const Case& c : cases) {
        // Starting from a good rope of two segments shows that a failed rebuild also removes the
        // old ones.
        zRope& rope = MakeRope({{0, 0, 0}, {2, 0, 0}});
        ASSERT_EQ(Segments(rope).size(), 2u);
        // Drops whatever the first build logged, so the silent cases see only the rebuild.
        log.Clear();
        rope.SegmentsPrefabs = c.templates;
        rope.nodes = c.nodes;
        rope.UpdateRope(rope);
        EXPECT_TRUE(Segments(rope).empty()) << c.name;
        if (c.warning)
            EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning)) << c.name;
        else
            EXPECT_TRUE(log.Entries().empty()) << c.name;
        // The frame update has to cope with a rope that has no segments.
        scene.Step(kFrame);
        scene.DestroyImmediate(rope.gameObject());
    }
}

TEST_F(RopeTest, TheFirstSegmentIsPushedTowardsTheStartWhileAwayButStaysStatic) {
    auto& start = scene.CreateObject("start");
    start.transform().SetPosition({0.5f, 4, 0});
    zRope& rope = MakeRope({{0, 0, 0}, {3, 0, 0}}, [&](zRope& r) { r.posStart = &start; });
    const Vector3 first = rope.firstSegment->transform().position();
    for (int i = 0; i < 30; ++i) scene.Step(kFrame);
    EXPECT_EQ(rope.firstSegment->transform().position(), first) << "the end set-up left it static";

    auto* body = rope.firstSegment->GetComponent<Rigidbody2D>();
    // Made dynamic by hand, because the push has no effect on a static body. Gravity is switched
    // off so that it does not pull the body away from the start point.
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->SetGravityScale(0);
    scene.Step(kFrame);
    // The start is 4 units straight above the first segment's centre at (0.5, 0), so the force of
    // 10 points along y only.
    EXPECT_NEAR(body->pendingForce().x, 0.0f, 0.05f);
    EXPECT_NEAR(body->pendingForce().y, 10.0f, 0.05f);
    // An offset of (0.5, 0.5) is about 0.71 units long, inside the 1 unit where the push stops.
    start.transform().SetPosition(rope.firstSegment->transform().position() + Vector3(0.5f, 0.5f, 0));
    scene.Step(kFrame);
    EXPECT_EQ(body->pendingForce(), Vector2(0, 0)) << "within 1 unit";
    // Moved away again first, so the missing push below comes from the destroyed start and not
    // from being close.
    start.transform().SetPosition({0.5f, 4, 0});
    scene.DestroyImmediate(start);
    scene.Step(kFrame);
    EXPECT_EQ(body->pendingForce(), Vector2(0, 0)) << "no start, no push";
}

}  // namespace
