/*
 * Plays a BumperRemoval task through its two kinds of work: the hammer road, where MoveHammer()
 * takes one point per call, and the swaps of bumper, grill, windscreen and tapes. The first
 * fixture builds the task and reads back the bonnet and the hint hand; the second derives from it,
 * adds the parts to swap and starts the task in its constructor. Time moves only through Frames(),
 * at 1/64 s a frame, so delays are checked to the frame. Both kinds of work finish by moving
 * currentViewID on from -1 to 0.
 */
#include "game/tasks/level2/bumper_removal.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/math/mathf.hpp"
#include "game/tools/fade_in_out.hpp"
#include "tests/game/tasks/hammer_task_world.hpp"

namespace {

using Quillon::Velvane::Level2::BumperRemoval;
using tasks_test::kPointFrames;

// Counts how often its object is switched on.
class EnableCounter : public engine::Component {
public:
    int enables = 0;

protected:
    void OnEnabled() override { ++enables; }
};

// Adds the bonnet, the camera views and a count of starts to the hammer world, with readers for
// what the blows change.
class Level2BumperRemovalTest : public tasks_test::HammerTaskWorld {
protected:
    // A progress task over `points` dents, with its bonnet, three camera views
    // and the parts its swaps use. The stage has started it once Frames(2) ran.
    BumperRemoval& Make(int points) {
        BumperRemoval& made = AddHammerTask<BumperRemoval>("BumperRemoval", points);
        made.isProgression = true;
        engine::GameObject& object = made.gameObject();
        auto& bonnet = Part(object, "bonnet");
        bonnetRenderer = &bonnet.AddComponent<engine::SpriteRenderer>();
        made.dentedBonet = &bonnet;
        // With three views a second, unwanted move would show as view 1, so the checks for view 0
        // also prove that the task moved on just once.
        Views(made, 3);
        made.onStageStarted.AddAuthored([this] { ++starts; });
        task = &made;
        return made;
    }

    float BonnetAlpha() const { return bonnetRenderer->color().a; }
    float BonnetTilt() const {
        // Euler angles may come back as 0 to 360, where a tilt of -5 degrees reads 355. DeltaAngle
        // turns that into -5, so a bonnet at rest compares as near 0 from either side.
        return engine::Mathf::DeltaAngle(0.0f, bonnetRenderer->transform().eulerAngles().z);
    }
    // The hand is expected 3.2 to the right of its point and 0.25 below it: for the point at (1,
    // 1) that is (4.2, 0.75).
    bool HandAt(float pointX) const {
        const engine::Vector3 at = task->handHolding->transform().position();
        return std::abs(at.x - (pointX + 3.2f)) < 1e-4f && std::abs(at.y - 0.75f) < 1e-4f;
    }

    BumperRemoval* task = nullptr;
    engine::SpriteRenderer* bonnetRenderer = nullptr;
    int starts = 0;
};

TEST_F(Level2BumperRemovalTest, EachPointIsHammeredTwiceReportedAndFadesTheBonnet) {
    BumperRemoval& removal = Make(3);
    Frames(2);
    EXPECT_EQ(starts, 2) << "started at enable and again at the first update";
    EXPECT_TRUE(HandAt(0));
    EXPECT_EQ(removal.currentViewID, -1) << "switching on leaves the cameras alone";
    // The waits add up to one step of 96 frames: 48 + 32 + 15 + 1. Splitting off the last frame
    // pins the report to it, since progress must still be the old value one frame earlier.
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE("point " + std::to_string(k));
        removal.MoveHammer();
        EXPECT_FALSE(task->handHolding->activeSelf());
        Frames(48);
        EXPECT_NE(BonnetTilt(), 0.0f) << "the first blow shakes the bonnet";
        Frames(32);
        EXPECT_NE(BonnetTilt(), 0.0f) << "and so does the second";
        Frames(15);
        EXPECT_NEAR(stage->progressTask, (k - 1) / 3.0f, 1e-6f);
        Frames(1);
        EXPECT_NEAR(stage->progressTask, k / 3.0f, 1e-6f);
        // Two blows a point give one haptic and one burst of particles each, so after point 2 both
        // totals are 4.
        EXPECT_EQ(Haptics(), 2 * k);
        EXPECT_EQ(particles->playCount(), 2 * k);
        // The bonnet is read 0.25 s after the report, when its fade and shake have ended. Its
        // alpha then mirrors the progress: after two of three points it is 1 - 2/3 = 1/3.
        Frames(16);
        EXPECT_NEAR(BonnetAlpha(), 1.0f - k / 3.0f, 1e-5f);
        EXPECT_NEAR(BonnetTilt(), 0.0f, 1e-4f);
        if (k < 3) {
            EXPECT_TRUE(task->handHolding->activeSelf());
            EXPECT_TRUE(HandAt(static_cast<float>(k)));
        }
    }
    EXPECT_FALSE(task->dentedBonet->activeSelf());
    EXPECT_FALSE(task->handHolding->activeSelf());
    EXPECT_FALSE(task->hammerObj->activeSelf());
    EXPECT_EQ(removal.currentViewID, 0) << "the next view starts";
    // A whole step's time passes after this call, so a late blow, report or change of view would
    // be caught too.
    removal.MoveHammer();
    Frames(kPointFrames);
    EXPECT_EQ(Haptics(), 6) << "after the last point a step does nothing";
    EXPECT_EQ(removal.currentViewID, 0);
    EXPECT_EQ(removal.counterForHammer, 3);
}

// With one point the first step is also the last: 1/1 is reported as exactly 1 and the bonnet goes
// with it.
TEST_F(Level2BumperRemovalTest, ASinglePointReportsTheWholeAndMovesOn) {
    BumperRemoval& removal = Make(1);
    Frames(2);
    removal.MoveHammer();
    Frames(kPointFrames);
    EXPECT_EQ(stage->progressTask, 1.0f);
    EXPECT_EQ(removal.currentViewID, 0);
    EXPECT_FALSE(task->dentedBonet->activeSelf());
}

TEST_F(Level2BumperRemovalTest, AStepAskedForDuringAStepIsIgnored) {
    BumperRemoval& removal = Make(2);
    Frames(2);
    removal.MoveHammer();
    // After 51 of 96 frames the first step is still running. The second request must neither
    // restart it, as progress is due at frame 96, nor wait in line, as 96 more frames bring
    // nothing.
    Frames(51);
    removal.MoveHammer();
    Frames(kPointFrames - 51);
    EXPECT_NEAR(stage->progressTask, 0.5f, 1e-6f);
    Frames(kPointFrames);
    EXPECT_NEAR(stage->progressTask, 0.5f, 1e-6f) << "no second step followed";
    EXPECT_EQ(Haptics(), 2);
    EXPECT_EQ(removal.counterForHammer, 1);
    EXPECT_TRUE(HandAt(1));
}

TEST_F(Level2BumperRemovalTest, SwitchedOffAndOnItStartsTheRoadOver) {
    BumperRemoval& removal = Make(3);
    Frames(2);
    removal.MoveHammer();
    Frames(kPointFrames);
    // If the first step had not counted, finding 0 after the switch would prove nothing, so the
    // test stops here.
    ASSERT_EQ(removal.counterForHammer, 1);
    // SwitchOffAndOn returns an action of the kind Play() takes, so the second pair of parentheses
    // runs it. It adds one start to the two the task had before.
    SwitchOffAndOn(removal)();
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(removal.counterForHammer, 0);
    EXPECT_TRUE(HandAt(0));
    removal.MoveHammer();
    Frames(kPointFrames);
    EXPECT_EQ(removal.counterForHammer, 1);
    EXPECT_TRUE(HandAt(1));
    EXPECT_EQ(Haptics(), 4);
}

// A step belongs to the running game rather than to the active object: switched off at frame 40,
// it still delivers both blows, the count and the report by frame 96.
TEST_F(Level2BumperRemovalTest, AStepGoesOnWhenTheTaskIsSwitchedOff) {
    BumperRemoval& removal = Make(3);
    Frames(2);
    removal.MoveHammer();
    Frames(40);
    removal.gameObject().SetActive(false);
    Frames(kPointFrames - 40);
    EXPECT_EQ(removal.counterForHammer, 1);
    EXPECT_NEAR(stage->progressTask, 1 / 3.0f, 1e-6f);
    EXPECT_EQ(Haptics(), 2);
}

TEST_F(Level2BumperRemovalTest, WithoutPointsTheFirstStepEndsTheRoad) {
    BumperRemoval& removal = Make(0);
    Frames(2);
    EXPECT_EQ(log.Count("no points to hammer"), 1) << "one warning, for all the starts";
    // No frames pass before the checks: with nothing to hammer the whole end, full progress
    // included, happens inside this call.
    removal.MoveHammer();
    EXPECT_EQ(stage->progressTask, 1.0f);
    EXPECT_FALSE(task->dentedBonet->activeSelf());
    EXPECT_FALSE(task->hammerObj->activeSelf());
    EXPECT_EQ(removal.currentViewID, 0);
    removal.MoveHammer();
    Frames(kPointFrames);
    EXPECT_EQ(removal.currentViewID, 0) << "it ends once";
    EXPECT_EQ(Haptics(), 0);
}

TEST_F(Level2BumperRemovalTest, AMissingHammerKeepsThePaceOfThePoints) {
    // Each case takes parts away from a complete task, from the Hammer component alone up to
    // everything but the points, and expects the same timing and haptics.
    const std::vector<std::pair<std::string, std::function<void(BumperRemoval&)>>> cases = {
        {"a hammer without its Hammer",
         [this](BumperRemoval& t) { t.hammerObj = &Part(t.gameObject(), "bare hammer"); }},
        {"no hammer at all", [](BumperRemoval& t) { t.hammerObj = nullptr; }},
        {"nothing but the points",
         [](BumperRemoval& t) {
             t.hammerObj = nullptr;
             t.handHolding = nullptr;
             t.dentedBonet = nullptr;
             t.bonetHitPart = nullptr;
         }},
    };
    for (const auto& [name, unset] : cases) {
        SCOPED_TRACE(name);
        // A new stage starts progress at 0 again and the cleared log lets each case count its own
        // warning. Haptics add up across the cases, so they are measured from the value taken
        // below.
        NewStage();
        log.Clear();
        const int haptics = Haptics();
        BumperRemoval& removal = Make(2);
        unset(removal);
        Frames(2);
        for (int k = 1; k <= 2; ++k) {
            removal.MoveHammer();
            // One frame short of a step nothing may be reported yet, just as with a hammer. A step
            // that skipped the missing swing would report early and fail here.
            Frames(kPointFrames - 1);
            EXPECT_NEAR(stage->progressTask, (k - 1) / 2.0f, 1e-6f);
            Frames(1);
            EXPECT_NEAR(stage->progressTask, k / 2.0f, 1e-6f);
        }
        // Two steps were made, yet the warning is logged once.
        EXPECT_EQ(log.Count("no hammer to swing"), 1);
        EXPECT_EQ(Haptics() - haptics, 4) << "the blows are still felt";
        EXPECT_EQ(removal.currentViewID, 0);
    }
}

TEST_F(Level2BumperRemovalTest, WithoutARunningStageTheRoadStillEnds) {
    BumperRemoval& removal = Make(1);
    // The fixture's own pointer to the stage stays valid, so the test can still read that its
    // progress was left at 0.
    level->tempStage = nullptr;
    Frames(2);
    removal.MoveHammer();
    Frames(kPointFrames);
    EXPECT_EQ(stage->progressTask, 0.0f) << "no stage was found, so none was told";
    EXPECT_EQ(removal.currentViewID, 0);
}

// The swaps, each with its parts set or not.
class Level2SwapsTest : public Level2BumperRemovalTest {
protected:
    // The new parts start switched off, so finding one on shows that the task did it. The two
    // frames at the end let the task start before a test body runs.
    Level2SwapsTest() {
        BumperRemoval& removal = Make(1);
        engine::GameObject& object = removal.gameObject();
        removal.bumperNew = &Part(object, "new bumper", false);
        auto& headlight = Part(object, "headlight", false);
        // The counter sits on an object that is off, so it begins at 0 and reads 1 after the
        // headlight is switched off and on.
        headlights = &headlight.AddComponent<EnableCounter>();
        removal.headlightNew = &headlight;
        removal.grillNew = &Part(object, "new grill", false);
        removal.bumperPlace = engine::AudioClip::Create("bumper place", 0.4f);
        removal.grilPlace = engine::AudioClip::Create("grill place", 0.4f);
        removal.windScreenClip = engine::AudioClip::Create("windscreen", 0.4f);
        Frames(2);
    }

    // Tests that don't call this leave bumperOld unset. The flag picks between an old bumper that
    // fades out and one that can only be switched off.
    engine::GameObject& OldBumper(bool withFade) {
        auto& old = Part(task->gameObject(), "old bumper");
        old.AddComponent<engine::SpriteRenderer>();
        if (withFade) old.AddComponent<FadeInOut>();
        task->bumperOld = &old;
        return old;
    }

    // Heard at the main camera, past the sound switch.
    bool AtCamera(const std::string& clip) {
        // The first play of the clip decides the answer, and it must be a play at a point at z =
        // -10, the camera's depth. A clip that was not played gives false.
        for (const auto& play : engine::AudioLog::Of(scene).plays())
            if (play.clip == clip)
                return play.kind == engine::AudioPlay::Kind::AtPoint && play.position.z == -10.0f;
        return false;
    }

    EnableCounter* headlights = nullptr;
};

TEST_F(Level2SwapsTest, TheNewBumperComesAsTheOldFadesAndTheNextViewFollowsASecondLater) {
    engine::GameObject& old = OldBumper(true);
    // Turned off after the manager has read its switch, so the clip heard below shows that this
    // sound does not depend on it.
    sound->isSoundEnabled = false;
    task->AdjustBumper();
    EXPECT_TRUE(task->bumperNew->activeSelf());
    EXPECT_TRUE(AtCamera("bumper place"));
    // Counted from the call, the headlight follows at frame 16 (0.25 s), the view at 16 + 47 + 1 =
    // 64 (1 s), and the old bumper is gone by frame 96 (1.5 s).
    Frames(15);
    EXPECT_EQ(headlights->enables, 0);
    Frames(1);
    EXPECT_EQ(headlights->enables, 1) << "off and on again after 0.25 s";
    Frames(47);
    EXPECT_EQ(task->currentViewID, -1);
    Frames(1);
    EXPECT_EQ(task->currentViewID, 0);
    EXPECT_TRUE(old.activeSelf()) << "still fading";
    Frames(32);
    EXPECT_FALSE(old.activeSelf());
}

// The new bumper and its sound hang on there being an old one to replace, while the headlight and
// the next view come regardless.
TEST_F(Level2SwapsTest, WithoutAnOldBumperOnlyTheHeadlightAndTheViewFollow) {
    task->AdjustBumper();
    EXPECT_FALSE(task->bumperNew->activeSelf());
    EXPECT_EQ(Plays("bumper place"), 0);
    Frames(64);
    EXPECT_EQ(headlights->enables, 1);
    EXPECT_EQ(task->currentViewID, 0);
}

TEST_F(Level2SwapsTest, AnOldBumperThatCannotFadeGoesAtOnce) {
    engine::GameObject& old = OldBumper(false);
    // No frames pass after this call, so the old bumper must be off and the new one on by the time
    // it returns.
    task->AdjustBumper();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no FadeInOut"));
    EXPECT_FALSE(old.activeSelf());
    EXPECT_TRUE(task->bumperNew->activeSelf());
}

TEST_F(Level2SwapsTest, TheGrillShowsAndTheWindscreenIsReplacedByName) {
    task->AdjustGrill();
    EXPECT_TRUE(task->grillNew->activeSelf());
    EXPECT_TRUE(AtCamera("grill place"));
    Frames(64);
    EXPECT_EQ(task->currentViewID, 0);

    auto& screen = Part(task->gameObject(), "windscreen");
    auto& glass = screen.AddComponent<engine::SpriteRenderer>();
    task->windScreen = &screen;
    task->newWindScreen = engine::Sprite::Create("new windscreen", {0, 0, 10, 10});
    // If the operation did not run, the sprite and sound checks below would mean nothing, so a
    // false result ends the test.
    ASSERT_TRUE(task->CallOperation("ReplaceWindScreen"));
    EXPECT_EQ(glass.sprite(), task->newWindScreen);
    EXPECT_TRUE(AtCamera("windscreen"));
}

TEST_F(Level2SwapsTest, TheTapesFadeAFifthOfASecondApartAndTheirClipPlaysOnceEvenWithSoundOff) {
    std::vector<engine::SpriteRenderer*> renderers;
    for (int i = 0; i < 3; ++i) {
        // A null keeps the list in step with the tapes, so renderers[2] is still the third tape.
        auto& tape = Part(task->gameObject(), "tape " + std::to_string(i));
        // The middle tape has no picture to fade.
        renderers.push_back(i == 1 ? nullptr : &tape.AddComponent<engine::SpriteRenderer>());
        task->tapesTransforms.push_back(&tape);
    }
    task->tapesOut = engine::AudioClip::Create("tapes out", 0.5f);
    sound->isSoundEnabled = false;
    task->FadeOutTapes();
    // 12 frames are 0.1875 s, just short of the 0.2 s gap, and 3 more make 0.234 s. Had the bare
    // tape taken a turn, the third would not start until 0.4 s.
    Frames(12);
    EXPECT_LT(renderers[0]->color().a, 1.0f);
    EXPECT_EQ(renderers[2]->color().a, 1.0f) << "the next tape after 0.2 s, with no pause for the bare one";
    Frames(3);
    EXPECT_LT(renderers[2]->color().a, 1.0f);
    EXPECT_EQ(Plays("tapes out"), 0);
    // The clip comes between frame 15 and frame 30 after the call, and the last check shows that
    // it is not repeated while the fades run out.
    Frames(15);
    EXPECT_EQ(Plays("tapes out"), 1);
    EXPECT_TRUE(AtCamera("tapes out"));
    Frames(32);
    EXPECT_EQ(renderers[0]->color().a, 0.0f);
    EXPECT_EQ(renderers[2]->color().a, 0.0f);
    EXPECT_EQ(Plays("tapes out"), 1);
}

}  // namespace
