/*
 * Steps lifter rigs frame by frame and compares the lift's place, the body's height and the clips
 * played with a timetable. A rig is built switched off, then switched on, and frames are counted
 * from that start. The bus and car lifters lower the body, move the lift over three legs that each
 * stop a step short, and then raise the body. The Tarsk lifter runs one timed chain that reaches
 * its top exactly and reports through an event. Clip times are read from the scene's audio log, so
 * tests that build several rigs clear it first.
 */
#include "game/tools/waypoint_lifter.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_log.hpp"
#include "engine/core/time.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/sorting_group.hpp"
#include "game/tools/tarsk/cheverlet_lifter.hpp"
#include "tests/game/tools/sound_world.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

using engine::Vector3;
using tools_test::AddAudioManager;
using tools_test::Played;

constexpr int kLegFrames = 64;  // 1.0 s at 1/64 s
constexpr Vector3 kInit{0, -2, 0};
constexpr Vector3 kMid{0, -1, 0};
constexpr Vector3 kMid2{2, 0, 0};
constexpr Vector3 kTop{2, 1, 0};
constexpr float kBodyY = 0.5f;

// Where a leg from `from` toward `to` stands after `frames` of its frames.
Vector3 Along(const Vector3& from, const Vector3& to, int frames) {
    // After 63 of 64 frames the leg from (0, -2) to (0, -1) stands at y -2 + 63/64 = -1.015625.
    return Vector3::LerpUnclamped(from, to, static_cast<float>(frames) / kLegFrames);
}

// Each leg ends one frame's step short of its waypoint; the next starts there.
const Vector3 kLeg1 = Along(kInit, kMid, kLegFrames - 1);
// Starts from kLeg1, not from kMid, and ends at about (1.9688, -0.0159). It has to be defined
// after kLeg1, because these constants are initialised from top to bottom.
const Vector3 kLeg2 = Along(kLeg1, kMid2, kLegFrames - 1);
// About (1.9995, 0.9841). The shortfall does not pile up, since each leg aims at the true waypoint
// from wherever the lift stands.
const Vector3 kLeg3 = Along(kLeg2, kTop, kLegFrames - 1);

// The tolerance of 1e-4 is far below one frame's step, about 0.0156 on a leg one unit long, so
// being a frame early or late shows up.
void ExpectAt(const engine::GameObject& object, const Vector3& expected, const std::string& what) {
    EXPECT_TRUE(Vector3::Approximately(object.transform().position(), expected, 1e-4f))
        << what << ": at (" << object.transform().position().x << ", " << object.transform().position().y
        << ")";
}

// A lifter rig switched off as a template keeps it: the lift somewhere off its
// path, four waypoints, a body at y 0.5, sparkles on.
class LifterWorld : public tools_test::ToolWorld {
protected:
    // Waypoints are objects of the scene, not children of the rig, so they outlive a destroyed
    // rig; the next rig gets four new ones.
    engine::GameObject& Waypoint(const std::string& name, const Vector3& at) {
        auto& object = scene.CreateObject(name);
        object.transform().SetPosition(at);
        return object;
    }

    template <class T>
    T& MakeRig() {
        rig = &scene.CreateObject("rig");
        // Must come before the lifter is added, so that nothing starts until its parts are
        // assigned and the test switches the rig on.
        rig->SetActive(false);
        T& lifter = rig->AddComponent<T>();
        lift = &rig->CreateChild("lift");
        // Away from every waypoint, so a lift that was never brought to its start is noticed.
        lift->transform().SetPosition({5, 5, 0});
        body = &rig->CreateChild("body");
        body->transform().SetPosition({0, kBodyY, 0});
        lifter.lifterParent = lift;
        lifter.car = body;
        lifter.initPos = &Waypoint("init", kInit);
        lifter.midPOs = &Waypoint("mid", kMid);
        lifter.mid2Pos = &Waypoint("mid2", kMid2);
        lifter.finalPos = &Waypoint("top", kTop);
        return lifter;
    }

    float BodyY() const { return body->transform().position().y; }

    // The frame of each clip played since `since` (of the scene's real time), as "clip@frame".
    std::vector<std::string> ClipFrames(double since) {
        // A clip played 2 s after `since` becomes "clip@128". Earlier plays are dropped, which
        // lets a test look at a later stretch alone.
        std::vector<std::string> out;
        for (const engine::AudioPlay& play : engine::AudioLog::Of(scene).plays())
            if (play.realTime >= since)
                out.push_back(play.clip + "@" +
                              std::to_string(static_cast<int>(std::lround((play.realTime - since) * 64))));
        return out;
    }

    engine::GameObject* rig = nullptr;
    engine::GameObject* lift = nullptr;
    engine::GameObject* body = nullptr;
};

// --- BusLifter and CarLifter -------------------------------------------------

class FirstModelLifter : public LifterWorld {
protected:
    template <class T>
    T& Make(bool soundOn) {
        // Made once per test. Later calls reuse it, so the sound setting of the first call holds
        // for the whole test.
        if (!audio) audio = &AddAudioManager(scene, soundOn);
        T& lifter = MakeRig<T>();
        sparkles = &rig->CreateChild("sparkles");
        lifter.sparkles = sparkles;
        for (const char* clip : {"jack 0", "jack 1", "jack 2"})
            lifter.jackAudioClips.push_back(engine::AudioClip::Create(clip, 0.5f));
        lifter.liftAudioClips = engine::AudioClip::Create("lift", 0.5f);
        return lifter;
    }

    // Switches the rig on after a first frame, so that frame times are steady,
    // and returns once the lifter has started up: frame 0 of its road.
    void SwitchOn(bool startsAtFirstUpdate) {
        Frames(1);
        rig->SetActive(true);
        // The bus begins its road at its first update, the car while it is being enabled. The
        // extra frame puts both at frame 0 when the start time is taken.
        if (startsAtFirstUpdate) Frames(1);
        startedAt = engine::Time::unscaledTimeAsDouble();
    }

    AudioManager* audio = nullptr;
    engine::GameObject* sparkles = nullptr;
    double startedAt = 0.0;
};

struct LiftCase {
    const char* what;
    bool bus;
    bool soundOn;
};

class LiftRoad : public FirstModelLifter, public ::testing::WithParamInterface<LiftCase> {};

TEST_P(LiftRoad, ThreeLegsEachEndAStepShortThenTheBodyRisesAndTheSparklesShow) {
    const LiftCase c = GetParam();
    if (c.bus)
        Make<BusLifter>(c.soundOn);
    else
        Make<CarLifter>(c.soundOn);
    SwitchOn(c.bus);

    ExpectAt(*lift, kInit, "homed at start-up");
    constexpr float kDown = kBodyY - WaypointLifter::yPos;
    // A mark carrying this value is checked as a range, not as a height. The exact comparison
    // further down works because the value is copied unchanged.
    constexpr float kRising = -1;  // somewhere between down and up
    struct Mark {
        int frame;
        Vector3 at;
        float bodyY;
        bool sparkles;
    };
    // The body rises over 1.5 s (96 frames) from the top of the third leg.
    const Mark marks[] = {
        {0, kInit, kDown, false},
        {1, Along(kInit, kMid, 1), kDown, false},
        {63, kLeg1, kDown, false},
        {64, kLeg1, kDown, false},
        {65, Along(kLeg1, kMid2, 1), kDown, false},
        {127, kLeg2, kDown, false},
        {128, kLeg2, kDown, false},
        {191, kLeg3, kDown, false},
        {192, kLeg3, kDown, false},
        {287, kLeg3, kRising, false},
        {288, kLeg3, kBodyY, true},
        {400, kLeg3, kBodyY, true},
    };
    // The marks must be in rising order, because each one runs just the frames since the mark
    // before it. Frames 63 and 64 share a place: the last frame of a leg ends it without moving
    // the lift. The rise starts at frame 192 and lasts 96, so 287 is still on the way and 288 is
    // done.
    int frame = 0;
    for (const Mark& mark : marks) {
        Frames(mark.frame - frame);
        frame = mark.frame;
        const std::string what = "frame " + std::to_string(frame);
        ExpectAt(*lift, mark.at, what);
        if (mark.bodyY == kRising) {
            EXPECT_GT(BodyY(), kDown) << what;
            EXPECT_LT(BodyY(), kBodyY) << what;
        } else {
            EXPECT_NEAR(BodyY(), mark.bodyY, 1e-5f) << what;
        }
        EXPECT_EQ(sparkles->activeSelf(), mark.sparkles) << what;
    }
    // The first leg, the third leg and the rise each bring a clip; the second leg is silent.
    if (c.soundOn)
        EXPECT_EQ(ClipFrames(startedAt), (std::vector<std::string>{"jack 0@0", "jack 2@128", "lift@192"}));
    else
        EXPECT_TRUE(Played(scene).empty());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "lifter"));
}

INSTANTIATE_TEST_SUITE_P(Lifters, LiftRoad,
                         ::testing::Values(LiftCase{"bus", true, true}, LiftCase{"car", false, true},
                                           LiftCase{"car with sound off", false, false}),
                         [](const auto& info) {
                             // GoogleTest does not accept spaces in these names, so "car with
                             // sound off" becomes "car_with_sound_off".
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

TEST_F(FirstModelLifter, SwitchingTheRigOffAndOnLiftsTheCarAgainButNotTheBus) {
    for (bool bus : {true, false}) {
        SCOPED_TRACE(bus ? "bus" : "car");
        // Both rigs play into the same scene's log, so the first one's clips are removed.
        engine::AudioLog::Of(scene).Clear();
        if (bus)
            Make<BusLifter>(true);
        else
            Make<CarLifter>(true);
        SwitchOn(bus);
        Frames(400);
        rig->SetActive(false);
        rig->SetActive(true);
        Frames(1);
        // One frame back from now, which is the moment the rig was switched on again, so a clip
        // started by that enable counts as frame 0.
        const double again = engine::Time::unscaledTimeAsDouble() - 1.0 / 64;
        if (bus) {
            ExpectAt(*lift, kLeg3, "the bus's lift stays up");
            EXPECT_FLOAT_EQ(BodyY(), kBodyY);
            EXPECT_TRUE(ClipFrames(again).empty());
        } else {
            ExpectAt(*lift, Along(kInit, kMid, 1), "the car's lift starts over from its rest");
            // The first lift had raised the body to its full height again, so setting it down a
            // second time ends at the same low place as before.
            EXPECT_FLOAT_EQ(BodyY(), kBodyY - WaypointLifter::yPos);
            EXPECT_EQ(ClipFrames(again), (std::vector<std::string>{"jack 0@0"}));
        }
        // Removed at once, so the first lifter cannot move or play anything during the second
        // round.
        engine::DestroyImmediate(*rig);
    }
}

TEST_F(FirstModelLifter, ASecondLiftThreeSecondsOnRunsBesideTheFirstAndRaisesTheBodyTwice) {
    WaypointLifter& lifter = Make<CarLifter>(true);
    SwitchOn(false);
    Frames(3 * kLegFrames);
    // Called at frame 192, just as the first pass starts its rise. The call neither brings the
    // lift home nor lowers the body: the new legs start from the first pass's end.
    lifter.PlayLifter();
    Frames(6 * kLegFrames);
    // Start-up lowers the body by yPos once and the two passes raise it by yPos each, which leaves
    // it one yPos above its first height. The second rise runs from frame 384 to 480, well before
    // the check at 576.
    EXPECT_NEAR(BodyY(), kBodyY + WaypointLifter::yPos, 1e-5f) << "0.5 above where the start-up set it down";
    ExpectAt(*lift, Along(Along(Along(kLeg3, kMid, 63), kMid2, 63), kTop, 63), "the second pass's top");
    // The second pass repeats the first one's clips 192 frames later: 0, 128 and 192 become 192,
    // 320 and 384.
    EXPECT_EQ(ClipFrames(startedAt), (std::vector<std::string>{"jack 0@0", "jack 2@128", "lift@192",
                                                               "jack 0@192", "jack 2@320", "lift@384"}));
}

TEST_F(FirstModelLifter, GoingBackTakesTheLiftHomeInOneLegAndLeavesTheBodyUp) {
    WaypointLifter& lifter = Make<BusLifter>(true);
    SwitchOn(true);
    // The rise was over at frame 288, so the lift is at rest when it is sent back.
    Frames(400);
    const double back = engine::Time::unscaledTimeAsDouble();
    lifter.LifterGoingBack();
    EXPECT_FALSE(sparkles->activeSelf());
    Frames(kLegFrames - 1);
    ExpectAt(*lift, Along(kLeg3, kInit, kLegFrames - 1), "one step short of home");
    // Well past the end of the leg. The last step to the waypoint is not made up later, and
    // neither the body nor the sparkles change.
    Frames(100);
    ExpectAt(*lift, Along(kLeg3, kInit, kLegFrames - 1), "and there it stays");
    EXPECT_FLOAT_EQ(BodyY(), kBodyY);
    EXPECT_FALSE(sparkles->activeSelf());
    EXPECT_EQ(ClipFrames(back), (std::vector<std::string>{"jack 1@0"}));
}

// Each case removes one or two parts from a full bus rig and then runs the whole road, the way
// back and a new start. The legs keep their times when a waypoint is gone: with no second one, the
// lift waits at the end of leg 1 and the third leg's clip still comes at frame 128.
TEST_F(FirstModelLifter, MissingPartsAreSkippedAndAShortClipListIsReportedOnce) {
    struct Case {
        const char* what;
        void (*unset)(WaypointLifter&);
        std::vector<Vector3> legEnds;  // where the lift stands at frames 63, 127 and 191
        std::vector<std::string> clips;
        int warnings;
    };
    const std::vector<Case> cases = {
        {"no lift: nothing lifts, sounds or lowers",
         [](WaypointLifter& l) { l.lifterParent = nullptr; },
         {{5, 5, 0}, {5, 5, 0}, {5, 5, 0}},
         {},
         0},
        {"no second waypoint: the lift holds its place for that leg",
         [](WaypointLifter& l) { l.mid2Pos = nullptr; },
         {kLeg1, kLeg1, Along(kLeg1, kTop, 63)},
         {"jack 0@0", "jack 2@128", "lift@192", "jack 1@400"},
         0},
        {"two jack clips: the third stays silent, said once",
         [](WaypointLifter& l) { l.jackAudioClips.pop_back(); },
         {kLeg1, kLeg2, kLeg3},
         {"jack 0@0", "lift@192", "jack 1@400"},
         1},
        {"no body and no sparkles: the lift still runs",
         [](WaypointLifter& l) {
             l.car = nullptr;
             l.sparkles = nullptr;
         },
         {kLeg1, kLeg2, kLeg3},
         {"jack 0@0", "jack 2@128", "lift@192", "jack 1@400"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::AudioLog::Of(scene).Clear();
        // A new capture for each case, so warnings are counted from zero.
        engine::LogCapture warnings;
        WaypointLifter& lifter = Make<BusLifter>(true);
        // Done while the rig is still off, so the lifter starts up without the part.
        c.unset(lifter);
        SwitchOn(true);
        for (std::size_t leg = 0; leg < 3; ++leg) {
            // 63, 64 and 64 frames lead to frames 63, 127 and 191, the last moving frame of each
            // leg.
            Frames(leg == 0 ? 63 : 64);
            ExpectAt(*lift, c.legEnds[leg], "leg " + std::to_string(leg + 1));
        }
        Frames(400 - 191);
        // Both calls fall on frame 400, so their clips share that time: jack 1 for the way back,
        // then jack 0 for the new first leg.
        lifter.LifterGoingBack();
        lifter.PlayLifter();
        Frames(1);
        // The table leaves out the new start's jack 0, which is added here. Without a lift nothing
        // is played, so the empty list stays empty.
        EXPECT_EQ(
            ClipFrames(startedAt), c.clips.empty() ? c.clips : [&] {
                auto clips = c.clips;
                clips.push_back("jack 0@400");
                return clips;
            }());
        EXPECT_EQ(warnings.Count("jackAudioClips"), c.warnings);
        engine::DestroyImmediate(*rig);
    }
}

// --- Tarsk::CheverletLifter ------------------------------------------------------

class CheverletLifterTest : public LifterWorld {
protected:
    Tarsk::CheverletLifter& Make() {
        Tarsk::CheverletLifter& lifter = MakeRig<Tarsk::CheverletLifter>();
        // This lifter plays through a source of its own, so no audio manager is added.
        lifter.lifterAudioSource = &scene.CreateObject("speaker").AddComponent<engine::AudioSource>();
        jack = &rig->CreateChild("jack");
        lifter.jack = jack;
        for (const char* clip : {"jack 0", "jack 1", "jack 2"})
            lifter.jackAudioClips.push_back(engine::AudioClip::Create(clip, 0.3f));
        for (const char* clip : {"pump 0", "pump 1", "pump 2"})
            lifter.lifterAudioClips.push_back(engine::AudioClip::Create(clip, 0.3f));
        // Counts how often the chain reports its end, which shows a missing or repeated raise.
        lifter.onCompletedStart.AddAuthored([this] { ++raises; });
        return lifter;
    }

    // Switches the rig on after a first frame; the chain starts in that call.
    void SwitchOn() {
        Frames(1);
        // The chain begins inside this call, so unlike the bus no extra frame is needed before
        // taking the start time.
        rig->SetActive(true);
        startedAt = engine::Time::unscaledTimeAsDouble();
    }

    // Game seconds as the frames whose tween pass first reaches them.
    static int FramesFor(double seconds) { return static_cast<int>(std::ceil(seconds * 64 - 1e-9)); }

    engine::GameObject* jack = nullptr;
    double startedAt = 0.0;
    int raises = 0;
};

TEST_F(CheverletLifterTest, TheChainClimbsPumpsAndRaisesOnceAtFivePointTwoSecondsThenEndEffectLowers) {
    for (bool withJack : {true, false}) {
        SCOPED_TRACE(withJack ? "with its jack" : "without a jack: the same times");
        engine::AudioLog::Of(scene).Clear();
        engine::LogCapture warnings;
        raises = 0;
        Tarsk::CheverletLifter& lifter = Make();
        // The test's own jack object stays in the scene unturned, so it can still be read at the
        // end.
        if (!withJack) lifter.jack = nullptr;
        SwitchOn();
        const auto* group = lift->GetComponent<engine::SortingGroup>();
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->sortingOrder(), Tarsk::CheverletLifter::kSortingOrder);
        Frames(FramesFor(2.0) - 1);
        EXPECT_NE(lift->GetComponent<engine::SortingGroup>(), nullptr)
            << "drawn above the rest while it climbs";
        Frames(1);
        EXPECT_EQ(lift->GetComponent<engine::SortingGroup>(), nullptr) << "gone as the last leg begins";

        // 5.2 s is 332.8 frames, so the raise is due at frame 333. This stops at 332, one frame
        // before it.
        Frames(FramesFor(5.2) - FramesFor(2.0) - 1);
        EXPECT_EQ(raises, 0);
        Frames(1);
        EXPECT_EQ(raises, 1);
        // The pumps start at 2.5 s and follow 0.6 s apart: 3.1 s is 198.4 frames, heard at frame
        // 199. From the third pump on, the last clip is used again.
        EXPECT_EQ(ClipFrames(startedAt),
                  (std::vector<std::string>{"jack 0@0", "jack 1@64", "jack 2@128", "pump 0@160", "pump 1@199",
                                            "pump 2@237", "pump 2@276", "pump 2@314"}));
        ExpectAt(*lift, kTop, "at the top");
        // The body is not set down at the start, so it ends 0.4 above its authored height.
        EXPECT_NEAR(BodyY(), kBodyY + 0.4f, 1e-4f);
        if (withJack) {
            EXPECT_TRUE(engine::Quaternion::Approximately(jack->transform().rotation(),
                                                          engine::Quaternion::Euler(0, 0, -25)));
        }
        EXPECT_EQ(warnings.Count("CheverletLifter"), withJack ? 0 : 1);

        lifter.EndEffect();
        Frames(FramesFor(0.3));
        EXPECT_NEAR(BodyY(), kBodyY, 1e-4f);
        EXPECT_TRUE(
            engine::Quaternion::Approximately(jack->transform().rotation(), engine::Quaternion::identity()));
        // After 0.3 s the body and jack are back, but the lift is still on its way; it is home by
        // 1.05 s.
        EXPECT_FALSE(Vector3::Approximately(lift->transform().position(), kInit));
        Frames(FramesFor(1.05) - FramesFor(0.3));
        ExpectAt(*lift, kInit, "home");
        // Longer than a whole chain, so a raise set off by EndEffect would be seen.
        Frames(400);
        EXPECT_EQ(raises, 1);
        EXPECT_EQ(warnings.Count("CheverletLifter"), withJack ? 0 : 1) << "said once per lifter";
        engine::DestroyImmediate(*rig);
    }
}

TEST_F(CheverletLifterTest, EnablingAgainMidChainRunsASecondChainThatRaisesTheCarAgain) {
    Tarsk::CheverletLifter& lifter = Make();
    SwitchOn();
    // Frame 64 lies before frame 128, so the first chain's sorting group is still on the lift when
    // the second chain starts.
    Frames(FramesFor(1.0));
    rig->SetActive(false);
    rig->SetActive(true);
    Frames(FramesFor(5.2) - FramesFor(1.0));
    EXPECT_EQ(raises, 1) << "the first chain ran on while its lifter was off";
    // The second chain started 1 s after the first, so it raises at 6.2 s and adds another 0.4 to
    // the body.
    Frames(FramesFor(1.0));
    EXPECT_EQ(raises, 2);
    EXPECT_NEAR(BodyY(), kBodyY + 0.8f, 1e-4f);
    EXPECT_EQ(lift->GetComponent<engine::SortingGroup>(), nullptr) << "the first chain took its group away";
    lifter.EndEffect();
    Frames(FramesFor(0.3));
    // The way down has to cover 0.8 here; lowering by a fixed 0.4 would leave the body too high.
    EXPECT_NEAR(BodyY(), kBodyY, 1e-4f) << "lowered by all it was raised";
}

TEST_F(CheverletLifterTest, AGroupTheLiftAlreadyHasIsLeftAsItIs) {
    Make();
    // Added before the rig is switched on, so the chain finds it at its start. Checking the
    // address as well as the order rules out a group that was removed and made anew.
    auto& authored = lift->AddComponent<engine::SortingGroup>();
    authored.SetSortingOrder(7);
    SwitchOn();
    Frames(FramesFor(5.2));
    EXPECT_EQ(lift->GetComponent<engine::SortingGroup>(), &authored);
    EXPECT_EQ(authored.sortingOrder(), 7);
    EXPECT_EQ(raises, 1);
}

}  // namespace
