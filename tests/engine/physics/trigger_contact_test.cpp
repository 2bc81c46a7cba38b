/*
 * Drives a trigger collider and a solid one through moves, switches, destruction and teardown, and
 * compares the begin, stay and end calls this causes with exact text. TriggerLog components append
 * a line per call to one shared list, so who heard what, and in which order, is checked in one
 * comparison. The parameterised cases are lists of steps that clear the list, act, run one frame
 * and compare. A step starts from the contact the step before it left, so the steps of a case
 * can't be reordered. The single tests at the end cover callbacks that change colliders, several
 * pairs, shared bodies and teardown.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "physics_test_scene.hpp"

namespace {

using namespace engine;
using enginetest::TriggerLog;
using Lines = std::vector<std::string>;

// Outlives the scene, which may still deliver calls while it is torn down.
struct Heard {
    Lines lines;
};

// A 2x2 trigger zone at the origin (made first, so its calls come first) and a
// 1x1 solid mover on a body that gravity leaves alone, parked far away.
struct Zone : Heard, enginetest::PhysicsScene {
    // Heard is the first base, so it is built before the PhysicsScene base and destroyed after it;
    // swapping the two would end the lines while teardown can still write to them. The references
    // are filled in the order of the members below, and both objects must exist before components
    // are added to them.
    Zone()
        : zone(Make("Zone")),
          mover(Make("Mover", {10, 0, 0})),
          zoneBox(zone.AddComponent<BoxCollider2D>()),
          moverBox(mover.AddComponent<BoxCollider2D>()),
          body(mover.AddComponent<Rigidbody2D>()) {
        zoneBox.SetSize({2, 2});
        zoneBox.SetTrigger(true);
        body.SetGravityScale(0.0f);
        zone.AddComponent<TriggerLog>(lines);
        mover.AddComponent<TriggerLog>(lines);
    }
    // The zone reaches from -1 to 1 and the mover 0.5 to each side, so at x = 0.5 it covers 0 to 1
    // and lies inside the zone.
    void Enter() { mover.transform().SetPosition({0.5f, 0, 0}); }

    GameObject& zone;
    GameObject& mover;
    BoxCollider2D& zoneBox;
    BoxCollider2D& moverBox;
    Rigidbody2D& body;
};

struct Move {
    const char* what;
    std::function<void(Zone&)> act;  // then one frame with one fixed step
    // Exact and ordered: a missing, extra or swapped line fails the step, and an empty list
    // demands silence.
    Lines heard;                     // during the act and that frame
};

struct TriggerCase {
    const char* name;
    std::vector<Move> moves;
};

const Lines kBegin{"Zone begin Mover", "Mover begin Zone"};
const Lines kStay{"Zone stay Mover", "Mover stay Zone"};
const Lines kEnd{"Zone end Mover", "Mover end Zone"};
// Copies kBegin when the constants are set up, which runs from top to bottom, so it has to stay
// below the line lists.
const Move kEnter{"enter", [](Zone& z) { z.Enter(); }, kBegin};
const Move kIdle{"nothing", [](Zone&) {}, kStay};

class TriggerSequence : public ::testing::TestWithParam<TriggerCase> {};

TEST_P(TriggerSequence, BothObjectsHearTheContactInOrder) {
    Zone z;
    for (const Move& m : GetParam().moves) {
        SCOPED_TRACE(m.what);
        // Cleared before the act and not after it, so calls made at once inside the act count as
        // well as those of the frame.
        z.lines.clear();
        m.act(z);
        z.Frames(1);
        EXPECT_EQ(z.lines, m.heard);
    }
}

// The last argument names each case for GoogleTest, which takes only letters, digits and
// underscores and needs the names to be unique.
INSTANTIATE_TEST_SUITE_P(
    Moves, TriggerSequence,
    ::testing::Values(
        TriggerCase{"EnterStayLeave",
                    {kEnter,
                     kIdle,
                     kIdle,
                     {"leave",
                      [](Zone& z) {
                          z.mover.transform().SetPosition({10, 0, 0});
                      },
                      kEnd},
                     {"away", [](Zone&) {}, {}}}},
        TriggerCase{"FollowsTheTransformSetEveryFrame",
                    {{"edge",
                      [](Zone& z) {
                          // The mover's right edge is at -1.5 + 0.5 = -1, exactly on the zone's
                          // left edge, and merely meeting already counts as a contact.
                          z.mover.transform().SetPosition({-1.5f, 0, 0});
                      },
                      kBegin},
                     {"across",
                      [](Zone& z) {
                          // Jumps to the other side within one frame. The left edge is at 1.4 -
                          // 0.5 = 0.9, still under 1, so the contact goes on without an end and a
                          // new begin.
                          z.mover.transform().SetPosition({1.4f, 0.2f, 0});
                      },
                      kStay},
                     {"just out",
                      [](Zone& z) {
                          // The left edge is now at 1.6 - 0.5 = 1.1, past the zone's edge at 1.
                          z.mover.transform().SetPosition({1.6f, 0, 0});
                      },
                      kEnd}}},
        TriggerCase{"DisablingTheMoverEndsAtOnceAndEnablingBeginsAgain",
                    {kEnter,
                     {"disable", [](Zone& z) { z.moverBox.SetEnabled(false); }, kEnd},
                     {"still off", [](Zone&) {}, {}},
                     {"enable", [](Zone& z) { z.moverBox.SetEnabled(true); }, kBegin}}},
        TriggerCase{"DisablingTheZoneEndsForBoth",
                    {kEnter, {"disable zone", [](Zone& z) { z.zoneBox.SetEnabled(false); }, kEnd}}},
        TriggerCase{"DeactivatingTheMoverTellsOnlyTheZone",
                    {kEnter,
                     {"deactivate", [](Zone& z) { z.mover.SetActive(false); }, {"Zone end Mover"}},
                     {"reactivate", [](Zone& z) { z.mover.SetActive(true); }, kBegin}}},
        TriggerCase{
            "DeactivatingTheZoneTellsOnlyTheMover",
            {kEnter, {"deactivate zone", [](Zone& z) { z.zone.SetActive(false); }, {"Mover end Zone"}}}},
        TriggerCase{"DestroyingTheMoverEndsAtTheFrameEnd",
                    {kEnter,
                     {"destroy",
                      [](Zone& z) { Destroy(z.mover); },
                      {"Zone stay Mover", "Mover stay Zone", "Zone end Mover"}},
                     {"gone", [](Zone&) {}, {}}}},
        TriggerCase{"DestroyingTheColliderNowEndsForBoth",
                    {kEnter, {"destroy collider", [](Zone& z) { DestroyImmediate(z.moverBox); }, kEnd}}},
        TriggerCase{"BodyTypeChangesKeepTheContact",
                    {kEnter,
                     {"static", [](Zone& z) { z.body.SetBodyType(RigidbodyType2D::Static); }, kStay},
                     {"kinematic", [](Zone& z) { z.body.SetBodyType(RigidbodyType2D::Kinematic); }, kStay},
                     {"dynamic", [](Zone& z) { z.body.SetBodyType(RigidbodyType2D::Dynamic); }, kStay},
                     {"body off", [](Zone& z) { z.body.SetEnabled(false); }, kStay}}},
        TriggerCase{"TwoSolidCollidersAreSilent",
                    {{"solid zone, enter",
                      [](Zone& z) {
                          // With both boxes solid the overlap is silent. The next two steps leave
                          // the mover in place and flip only this flag, which by itself has to
                          // begin and end the contact.
                          z.zoneBox.SetTrigger(false);
                          z.Enter();
                      },
                      {}},
                     {"zone becomes a trigger", [](Zone& z) { z.zoneBox.SetTrigger(true); }, kBegin},
                     {"and solid again", [](Zone& z) { z.zoneBox.SetTrigger(false); }, kEnd}}},
        TriggerCase{"ADisabledColliderNeverBegins",
                    {{"enter switched off",
                      [](Zone& z) {
                          // Switched off before the move, so the boxes never overlap while both
                          // are on.
                          z.moverBox.SetEnabled(false);
                          z.Enter();
                      },
                      {}}}}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

// A callback that switches the other collider off in the middle of a begin.
class SwitchOffOnBegin : public Component {
public:
    explicit SwitchOffOnBegin(Lines& lines) : lines_(lines) {}

protected:
    // Runs while the begin of this pair is still being handed out, before the other object has had
    // its turn.
    void OnTriggerBegin(Collider2D& other) override {
        lines_.push_back("switching off " + other.gameObject().name());
        other.SetEnabled(false);
    }

private:
    // Borrowed, so the lines must outlive the component.
    Lines& lines_;
};

TEST(TriggerCallbacks, AnObjectHearsTheEndOnlyOfWhatItHeardBegin) {
    Zone z;
    // Added after the zone's TriggerLog, so the log writes its begin line before the mover is
    // switched off. The mover has not been told of the begin by then, so it hears neither that nor
    // the end.
    z.zone.AddComponent<SwitchOffOnBegin>(z.lines);
    z.Enter();
    z.Frames(1);
    EXPECT_EQ(z.lines, (Lines{"Zone begin Mover", "switching off Mover", "Zone end Mover"}));
    z.lines.clear();
    z.Frames(1);
    EXPECT_TRUE(z.lines.empty());
}

TEST(TriggerCallbacks, EveryPairStaysEveryStepInCreationOrder) {
    Zone z;
    auto& second = z.Make("Second", {-0.5f, 0, 0});
    // Second has no TriggerLog, so its pair adds only the zone's line: three lines a step, six for
    // two frames. Mover was made before Second, so its pair comes first.
    second.AddComponent<CircleCollider2D>();
    z.Enter();
    z.Frames(1);
    z.lines.clear();
    z.Frames(2);
    EXPECT_EQ(z.lines, (Lines{"Zone stay Mover", "Mover stay Zone", "Zone stay Second", "Zone stay Mover",
                              "Mover stay Zone", "Zone stay Second"}));
}

TEST(TriggerCallbacks, CollidersOnOneBodyNeverTouch) {
    enginetest::PhysicsScene s;
    Lines lines;
    auto& root = s.Make("Root");
    root.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
    root.AddComponent<BoxCollider2D>().SetTrigger(true);
    root.AddComponent<TriggerLog>(lines);
    // Part has no body of its own, so its box counts as part of Root's body. The two boxes share a
    // position and one is a trigger, so only the shared body keeps them silent.
    auto& part = s.Make("Part", {}, &root);
    part.AddComponent<BoxCollider2D>();
    part.AddComponent<TriggerLog>(lines);
    s.Frames(2);
    EXPECT_TRUE(lines.empty());
}

TEST(TriggerCallbacks, TearingTheSceneDownEndsTheContactsItStillHolds) {
    // Declared outside the scene's block, so the list is still alive when the teardown writes to
    // it.
    Lines lines;
    {
        enginetest::PhysicsScene s;
        auto& zone = s.Make("Zone");
        zone.AddComponent<BoxCollider2D>().SetTrigger(true);
        zone.AddComponent<TriggerLog>(lines);
        s.Make("Mover").AddComponent<CircleCollider2D>();
        s.Frames(1);
        // Drops the begin lines, so whatever is left was written by the teardown alone.
        lines.clear();
    }
    // The last root goes first, so the zone is still there to hear it.
    EXPECT_EQ(lines, (Lines{"Zone end Mover"}));
}

}  // namespace
