/*
 * Drives a zTool one frame at a time in a small world and checks which of its two event lists it
 * raises and where it stands afterwards. A counting listener is wired to both lists, and Step
 * turns the change in its counts over one frame into a single report. The main test plays a table
 * of beats in order, each starting from the pointer, gate and position that the one before it left
 * behind. The other tests cover slowed game time, the choice of camera, and running with no camera
 * or level manager.
 */
#include "game/tools/z_tool.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

using engine::Vector3;
using tools_test::ExpectAt;
using tools_test::kArmingFrames;
using tools_test::ToolWorld;

enum class Report { None, Used, End };

struct Listener {
    int used = 0;
    int end = 0;
    void Used() { ++used; }
    void End() { ++end; }
};

class zToolTest : public ToolWorld {
protected:
    zTool& MakeTool() {
        auto& o = scene.CreateObject("SprayBottle");
        o.transform().SetPosition({-3, 2, 5});
        auto& t = o.AddComponent<zTool>();
        t.OnToolUsed.Add(listener, &Listener::Used).Release();
        t.OnToolUsedEnd.Add(listener, &Listener::End).Release();
        return t;
    }

    // One frame; what the tool raised in it.
    Report Step() {
        // The counts only grow, so what this frame raised is the difference from a copy taken
        // before it.
        const Listener before = listener;
        Frames(1);
        const int used = listener.used - before.used;
        const int end = listener.end - before.end;
        EXPECT_LE(used + end, 1) << "both lists in one frame";
        if (used) return Report::Used;
        return end ? Report::End : Report::None;
    }

    Listener listener;
};

// A stretch of frames: what happens before its first frame, then what every
// one of its frames reports and where the tool stands after them.
struct Beat {
    std::string what;
    int frames;
    std::function<void(zTool&)> before;
    Report report;
    Vector3 position;
};

TEST_F(zToolTest, ArmsAfterThreeQuartersOfASecondThenReportsEveryFrameUnderThePlayGate) {
    zTool& tool = MakeTool();
    auto press = [this](float x, float y) { return [=, this](zTool&) { input().Press(ScreenOf(x, y)); }; };
    auto move = [this](float x, float y) { return [=, this](zTool&) { input().Move(ScreenOf(x, y)); }; };
    auto play = [this](bool on) { return [=, this](zTool&) { level->isPlay = on; }; };
    auto nothing = [](zTool&) {};
    // Has to match the position MakeTool gives the tool. Its depth of 5 differs from the 0
    // expected once the tool follows the pointer, so the change of depth is tested too.
    const Vector3 authored{-3, 2, 5};

    const std::vector<Beat> beats = {
        {"a press while arming neither moves nor reports", kArmingFrames - 1, press(1, 1), Report::None,
         authored},
        {"armed on the frame its time reaches 0.75: to the pointer, at depth 0",
         1,
         nothing,
         Report::Used,
         {1, 1, 0}},
        {"follows the held pointer", 3, move(2, -1), Report::Used, {2, -1, 0}},
        {"play off: stays put and reports the end of use", 3, play(false), Report::End, {2, -1, 0}},
        {"play back on while still held", 1, play(true), Report::Used, {2, -1, 0}},
        {"released: the end of use on every frame",
         4,
         [this](zTool&) { input().Release(ScreenOf(2, -1)); },
         Report::End,
         {2, -1, 0}},
        {"a move without a press does not move it", 2, move(-1, -1), Report::End, {2, -1, 0}},
        {"two fingers down count as in use, at the first finger",
         2,
         [this](zTool&) {
             input().TouchBegin(0, ScreenOf(0.5f, 1.5f));
             // The second finger lands elsewhere, so a tool that followed the latest finger or the
             // midpoint would miss (0.5, 1.5).
             input().TouchBegin(1, ScreenOf(-2, -2));
         },
         Report::Used,
         {0.5f, 1.5f, 0}},
        {"the frame the fingers lift still has them on the screen",
         1,
         [this](zTool&) {
             input().TouchEnd(1, ScreenOf(-2, -2));
             input().TouchEnd(0, ScreenOf(0.5f, 1.5f));
         },
         Report::Used,
         {0.5f, 1.5f, 0}},
        {"then no finger", 1, nothing, Report::End, {0.5f, 1.5f, 0}},
        {"switched off: nothing, however long",
         100,
         [this](zTool& t) {
             t.gameObject().SetActive(false);
             // Pressed while the tool is off: the next beat switches it on with the pointer
             // already at (-1, 0), and it has to be there after one frame.
             input().Press(ScreenOf(-1, 0));
         },
         Report::None,
         {0.5f, 1.5f, 0}},
        {"switched on again: live at once, no new wait",
         1,
         [](zTool& t) { t.gameObject().SetActive(true); },
         Report::Used,
         {-1, 0, 0}},
    };

    int enabledFrames = 0;
    for (const Beat& beat : beats) {
        SCOPED_TRACE(beat.what);
        beat.before(tool);
        // Read after `before`, which may just have switched the tool on or off.
        if (tool.isActiveAndEnabled()) enabledFrames += beat.frames;
        // ASSERT ends the test at the first wrong frame, because later beats start from the state
        // this one leaves.
        for (int f = 0; f < beat.frames; ++f) ASSERT_EQ(Step(), beat.report) << "frame " << f;
        ExpectAt(tool.transform().position(), beat.position);
        if (beat.report == Report::Used) ExpectAt(tool.finalPosition, beat.position);
    }
    // At 64 frames a second arming takes 48 frames, so 47 + 19 enabled frames give 66 / 64 =
    // 1.03125, and the 100 switched-off frames add nothing. Sixty-fourths are exact in binary, so
    // the floats can be compared for equality.
    EXPECT_EQ(tool.time, enabledFrames / 64.0f) << "time counts enabled frames only";
}

TEST_F(zToolTest, ArmingCountsGameTimeOnly) {
    zTool& tool = MakeTool();
    input().Press(ScreenOf(1, 1));
    engine::Time::SetTimeScale(0.5f);
    // At half speed a frame is worth 1/128 s: 95 frames make about 0.742 s, still short, and the
    // 96th reaches 0.75.
    Frames(2 * kArmingFrames - 1);
    EXPECT_EQ(listener.used, 0);
    Frames(1);
    EXPECT_EQ(listener.used, 1);
    ExpectAt(tool.transform().position(), {1, 1, 0});
}

TEST_F(zToolTest, TakesTheMainCameraAtEveryEnableWhateverWasAuthored) {
    auto& other = scene.CreateObject("Other Camera").AddComponent<engine::Camera>();
    auto& o = scene.CreateObject("Tool");
    // Switched off before the component is added, so the other camera can be set before the tool
    // is first enabled.
    o.SetActive(false);
    auto& tool = o.AddComponent<zTool>();
    tool.mainCamera = &other;
    o.SetActive(true);
    EXPECT_EQ(tool.mainCamera.get(), mainCamera);
}

TEST_F(zToolTest, WithoutACameraOrALevelManagerNothingIsDereferenced) {
    // Goes before MakeTool, so there is no active main camera to take when the tool is enabled.
    mainCamera->gameObject().SetActive(false);
    zTool& tool = MakeTool();
    input().Press(ScreenOf(1, 1));
    Frames(kArmingFrames);
    EXPECT_EQ(listener.used, 1) << "the use is real even with nowhere to go";
    EXPECT_EQ(tool.transform().position(), Vector3(-3, 2, 5));

    // The press is still held, so the missing level manager alone turns use into the end of use.
    engine::DestroyImmediate(level->gameObject());
    Frames(1);
    EXPECT_EQ(listener.end, 1) << "no level manager reads as play off";
}

}  // namespace
