// The second model's glass task: pieces smashed one at a time with the hammer,
// and the new windscreen after the last.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "game/tasks/tarsk/glass_removal.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

using tools_test::kFrame;

// One frame's step either side of a scheduled time: steps of 1/64 s land on
// the first frame at or after it.
constexpr double kSlack = kFrame + 1e-6;

// Builds a complete task from scratch, so that a test can take a single part away. Parts the tests
// watch are kept as members. The car is an object of its own; the others lie under the task's
// object.
class TarskGlassRemovalTest : public tools_test::ToolWorld {
protected:
    // A task of `pieces` broken pieces in a row, each with its point, and every
    // other part; switched on as the stage would.
    Tarsk::GlassRemoval& MakeTask(int pieces) {
        auto& o = scene.CreateObject("glass task");
        // Kept off while it is wired, so its enable step meets a complete set of parts; the
        // switch-on comes last.
        o.SetActive(false);
        auto& task = o.AddComponent<Tarsk::GlassRemoval>();
        car = &scene.CreateObject("car");
        car->transform().SetPosition({0, 0, 0});
        task.car = car;
        auto& hammer = o.CreateChild("hammer");
        hammer.transform().SetPosition({3, -3, 0});
        head = &hammer.CreateChild("head");
        // A tilt other than zero, so the test can tell that the head swings back to where it was
        // and not to level.
        head->transform().SetEulerAngles({0, 0, 50});
        task.hammer = &hammer;
        for (int i = 0; i < pieces; ++i) {
            auto& piece = o.CreateChild("piece " + std::to_string(i));
            piece.transform().SetPosition({static_cast<float>(i), 1, 0});
            task.brokenGlass.push_back(&piece);
            auto& point = o.CreateChild("point " + std::to_string(i));
            // Half a unit above its piece: point 1 is at (1, 1.5). The tests expect the hammer and
            // the hand at these points.
            point.transform().SetPosition({static_cast<float>(i), 1.5f, 0});
            task.movePoints.push_back(&point);
        }
        hand = &o.CreateChild("hand");
        task.hand = hand;
        windscreen = &o.CreateChild("windscreen");
        windscreen->SetActive(false);
        task.windScreen = windscreen;
        particles = &o.CreateChild("bits").AddComponent<engine::ParticleSystem>();
        // The tests count bursts from 0, so switching the object on must not play one.
        particles->SetPlayOnEnable(false);
        task.hitParticale = particles;
        auto& source = o.CreateChild("sound").AddComponent<engine::AudioSource>();
        // Shorter than the 0.3 s between blows, so one sound is over before the next starts.
        source.SetClip(engine::AudioClip::Create("smash", 0.05f));
        task.audioSource = &source;
        o.SetActive(true);
        return task;
    }

    double Now() const { return engine::Time::timeAsDouble(); }

    // Steps until `seconds` after `from`, calling `each` after every frame.
    void RunUntil(double from, double seconds, const std::function<void()>& each = {}) {
        // Moves in whole frames and ends on the first one at or after the target: 1.3 s is 83.2
        // frames, so 84 run. The 1e-9 keeps a rounding error from adding a frame. The caller fixes
        // the origin, so several calls can share one.
        while (Now() - from < seconds - 1e-9) {
            scene.Step(kFrame);
            if (each) each();
        }
    }

    engine::GameObject* car = nullptr;
    engine::GameObject* head = nullptr;
    engine::GameObject* hand = nullptr;
    engine::GameObject* windscreen = nullptr;
    engine::ParticleSystem* particles = nullptr;
};

// A world angle about z against another, whichever way round it reads.
void ExpectAngle(float actual, float expected) {
    // The remainder lies between -180 and 180, so 359.9995 against 0 gives -0.0005 and passes,
    // where a plain difference would fail.
    EXPECT_NEAR(std::remainder(actual - expected, 360.0f), 0.0f, 1e-3f);
}

void ExpectTimes(const std::vector<double>& actual, const std::vector<double>& expected, const char* what) {
    // ASSERT leaves this helper on a size mismatch, which keeps the loop from reading past the end
    // of a shorter list.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], kSlack) << what << " " << i;
}

// One smash in seconds from the call: blows at 0.5, 0.8 and 1.1, and the piece gone at 1.2. The
// run goes on to 1.3, by when the car, the hammer head and the hand must have settled.
TEST_F(TarskGlassRemovalTest, ASmashStrikesThreeBlowsAndThePieceGoesAtOnePointTwoSeconds) {
    Tarsk::GlassRemoval& task = MakeTask(3);
    Frames(1);
    const double from = Now();
    const engine::Vector3 rest = car->transform().position();
    std::vector<double> sounds, bursts, shakes;
    int played = 0;
    bool shaken = false;
    double pieceGone = -1.0;
    task.SmashBrokenGlass();
    EXPECT_FALSE(hand->activeSelf());
    RunUntil(from, 1.3, [&] {
        const double t = Now() - from;
        // Compared with the last count seen, so a burst is recorded once, at the frame where it
        // first shows.
        if (particles->playCount() != played) {
            played = particles->playCount();
            bursts.push_back(t);
        }
        const bool moved = car->transform().position() != rest;
        // Notes the change from rest to moved, so the car must come back to rest between blows for
        // the next shake to be recorded.
        if (moved && !shaken) shakes.push_back(t);
        shaken = moved;
        if (pieceGone < 0 && !task.brokenGlass[0]->activeSelf()) pieceGone = t;
    });
    for (const auto& p : engine::AudioLog::Of(scene).plays()) sounds.push_back(p.realTime - from);
    ExpectTimes(bursts, {0.5, 0.8, 1.1}, "particles");
    ExpectTimes(sounds, {0.5, 0.8, 1.1}, "sounds");
    // A shake starts moving the car at the tween pass after its impact.
    ExpectTimes(shakes, {0.5 + kFrame, 0.8 + kFrame, 1.1 + kFrame}, "shakes");
    EXPECT_EQ(car->transform().position(), rest) << "each shake ends where it began";
    EXPECT_NEAR(pieceGone, 1.2, kSlack);
    ExpectAngle(task.brokenGlass[0]->transform().eulerAngles().z, 0.0f);  // the wobble ends level
    tools_test::ExpectAt(task.hammer->transform().position(), {0, 1.5f, 0});
    ExpectAngle(head->transform().eulerAngles().z, 50.0f);
    EXPECT_TRUE(hand->activeSelf());
    // The hand waits at the point of the next piece, the one the index now names.
    tools_test::ExpectAt(hand->transform().position(), {1, 1.5f, 0});
    EXPECT_EQ(task.brokenGlassIndex, 1);
    EXPECT_FALSE(windscreen->activeSelf());
}

TEST_F(TarskGlassRemovalTest, TheLastPieceShowsTheWindscreenAndAFurtherCallIsRefused) {
    Tarsk::GlassRemoval& task = MakeTask(3);
    Frames(1);
    for (int piece = 0; piece < 3; ++piece) {
        task.SmashBrokenGlass();
        // Runs past the 1.2 s at which a piece goes, so one smash is over before the next call.
        RunUntil(Now(), 1.3);
        EXPECT_FALSE(task.brokenGlass[static_cast<std::size_t>(piece)]->activeSelf()) << piece;
        EXPECT_EQ(windscreen->activeSelf(), piece == 2) << piece;
    }
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_FALSE(task.hammer->activeSelf());
    // The index stays on the last piece and does not run past the end of the list.
    EXPECT_EQ(task.brokenGlassIndex, 2);

    // Taken before the refused call, to show that it adds no sound and no burst.
    const std::size_t plays = engine::AudioLog::Of(scene).plays().size();
    const int bursts = particles->playCount();
    task.SmashBrokenGlass();
    RunUntil(Now(), 1.3);
    EXPECT_EQ(engine::AudioLog::Of(scene).plays().size(), plays);
    EXPECT_EQ(particles->playCount(), bursts);
    EXPECT_EQ(log.Count("the last piece is already smashed; the call is ignored"), 1);
}

// Kept as the game has it: a smash does not wait for the one before.
TEST_F(TarskGlassRemovalTest, ASecondCallWithinASmashStartsTheNextPieceAtOnce) {
    Tarsk::GlassRemoval& task = MakeTask(3);
    Frames(1);
    const double from = Now();
    // -1 means not gone yet; piece 2 must keep it, since two calls smash two pieces.
    std::vector<double> gone(3, -1.0);
    task.SmashBrokenGlass();
    // Half a second is 32 frames, the moment of the first blow on piece 0. The second smash keeps
    // its own clock, so its piece goes at 0.5 + 1.2 = 1.7 s.
    RunUntil(from, 0.5);
    task.SmashBrokenGlass();
    RunUntil(from, 1.8, [&] {
        for (std::size_t i = 0; i < 3; ++i)
            if (gone[i] < 0 && !task.brokenGlass[i]->activeSelf()) gone[i] = Now() - from;
    });
    EXPECT_NEAR(gone[0], 1.2, kSlack);
    EXPECT_NEAR(gone[1], 1.7, kSlack);
    EXPECT_LT(gone[2], 0.0);
}

// A missing part skips its own steps only: the piece still goes on time.
TEST_F(TarskGlassRemovalTest, AMissingPartIsReportedAndThePieceStillGoesOnTime) {
    struct Case {
        const char* name;
        // Applied after the task is switched on but before the next frame runs.
        std::function<void(Tarsk::GlassRemoval&)> remove;
        const char* warning;
    };
    const Case cases[] = {
        {"head", [](auto& t) { engine::DestroyImmediate(t.hammer->child(0)); }, "has no hammer head"},
        {"car", [](auto& t) { t.car = nullptr; }, "has no car"},
        {"hand", [](auto& t) { t.hand = nullptr; }, "has no hand"},
        {"windscreen", [](auto& t) { t.windScreen = nullptr; }, "has no windScreen"},
        {"particles", [](auto& t) { t.hitParticale = nullptr; }, "has no hitParticale"},
        {"sound", [](auto& t) { t.audioSource = nullptr; }, "has no audioSource"},
        {"points", [](auto& t) { t.movePoints.clear(); }, "has no point for piece 0; the hammer stays"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A warning left by an earlier case could otherwise pass for this one's.
        log.Clear();
        Tarsk::GlassRemoval& task = MakeTask(1);
        c.remove(task);
        const engine::Vector3 hammerAt = task.hammer->transform().position();
        Frames(1);
        task.SmashBrokenGlass();
        RunUntil(Now(), 1.2 + kFrame);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
        EXPECT_FALSE(task.brokenGlass[0]->activeSelf());
        if (task.movePoints.empty()) {
            EXPECT_EQ(task.hammer->transform().position(), hammerAt);
        }
        engine::Destroy(task.gameObject());
        // The car is not under the task's object, so it goes separately. The fixture's pointer is
        // used because one case clears the task's own.
        engine::Destroy(*car);
        Frames(1);
    }
}

TEST_F(TarskGlassRemovalTest, WithoutBrokenGlassTheCallOnlySaysSo) {
    Tarsk::GlassRemoval& task = MakeTask(0);
    Frames(1);
    task.SmashBrokenGlass();
    RunUntil(Now(), 1.3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "has no broken glass to smash"));
    // The call ends without hiding the hand, which a real smash does at once.
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_TRUE(engine::AudioLog::Of(scene).plays().empty());
}

TEST_F(TarskGlassRemovalTest, TheSmashIsCallableByName) {
    Tarsk::GlassRemoval& task = MakeTask(1);
    Frames(1);
    // A true result means that the name was found; the hidden hand shows that the operation ran
    // within the call.
    EXPECT_TRUE(task.CallOperation("SmashBrokenGlass"));
    EXPECT_FALSE(hand->activeSelf());
}

}  // namespace
