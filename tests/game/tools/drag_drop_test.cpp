/*
 * Exercises NewDragDrop through simulated presses, moves and releases, then SprayOnDrag, which
 * watches such a tool and shows foam and plays a sound while it is dragged. The fixture counts the
 * calls of the tool's three callback lists, and the tests compare those counts with the tool's
 * flags and position. A press and each move count as frames of their own, so a press alone already
 * yields one drag frame.
 */
#include "game/tools/new_drag_drop.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_log.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/tools/spray_on_drag.hpp"
#include "tests/game/tools/kit_world.hpp"
#include "tests/game/tools/sound_world.hpp"

namespace {

using engine::Vector3;
using tools_test::ExpectAt;

// A one-unit tool at the origin, counting its three lists.
class DragDropTest : public tools_test::KitWorld {
protected:
    DragDropTest() {
        tool = &Solid("sponge", {0, 0, 0.5f}).AddComponent<NewDragDrop>();
        tool->OnDrop.AddCallable([this] { ++drops; }).Release();
        tool->OnDrag.AddCallable([this] { ++dragFrames; }).Release();
        tool->OnDragDistance.AddCallable([this] { ++strokes; }).Release();
    }

    engine::Vector3 At() const { return tool->transform().position(); }

    NewDragDrop* tool = nullptr;
    int drops = 0;
    int dragFrames = 0;
    int strokes = 0;
};

TEST_F(DragDropTest, APressOnTheToolDragsItUntilTheReleaseWhichDropsItOnce) {
    tool->offset = {0.5f, 0, 0.25f};
    Press(0, 0);
    EXPECT_TRUE(tool->IsDragging);
    ExpectAt(At(), {0.5f, 0, 0.75f});  // the press frame already drags
    MoveTo(1, 2);
    // x and y follow the pointer plus the offset, 1 + 0.5 and 2 + 0, but z builds on the tool's
    // own depth: 0.5 becomes 0.75 on the press and 1.0 on this move.
    ExpectAt(At(), {1.5f, 2, 1.0f});
    Release();
    EXPECT_FALSE(tool->IsDragging);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(dragFrames, 2);
    MoveTo(-2, -2);
    ExpectAt(At(), {1.5f, 2, 1.0f});
    EXPECT_EQ(drops, 1);
}

TEST_F(DragDropTest, APressOffTheToolOrUnderUiTakesNothing) {
    // The tool is one unit wide and sits at the origin, so a press at (3, 3) misses it.
    Press(3, 3);
    Release();
    auto& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::RectTransform>();
    auto& button = canvas.CreateChild("button");
    button.AddComponent<engine::RectTransform>().SetSizeDelta({100, 100});  // over the tool
    button.AddComponent<engine::Image>();
    Press(0, 0);
    MoveTo(1, 1);
    Release();
    EXPECT_EQ(drops, 0);
    EXPECT_EQ(dragFrames, 0);
    ExpectAt(At(), {0, 0, 0.5f});
}

TEST_F(DragDropTest, DistanceModeCountsSidewaysStrokesWithinAFrameAndNeverMoves) {
    tool->UseDragDistance = true;
    Press(0, 0);
    EXPECT_FALSE(tool->IsDragging);
    EXPECT_TRUE(tool->canDragDistance);
    // A sideways move of 0.25 within one frame passes the 0.1 threshold and counts as one stroke.
    MoveTo(0.25f, 0);
    EXPECT_EQ(strokes, 1);
    // Five steps of 0.05 add up to another 0.25, yet none counts, because the distance is measured
    // per frame and isn't accumulated.
    for (int i = 1; i <= 5; ++i) MoveTo(0.25f + 0.05f * i, 0);  // slow: never 0.1 within a frame
    MoveTo(0.5f, 1);                                            // upwards does not count
    EXPECT_EQ(strokes, 1);
    ExpectAt(At(), {0, 0, 0.5f});
    Release();
    // A release drops the tool in this mode too, although it never moved.
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(dragFrames, 0);
}

TEST_F(DragDropTest, StopDelayDragHoldsTheToolForThreeQuartersOfASecond) {
    Press(0, 0);
    tool->StopDelayDrag();
    EXPECT_FALSE(tool->IsDragging);
    MoveTo(1, 1);
    ExpectAt(At(), {0, 0, 0.5f});
    Release();
    Press(0, 0);  // within the 0.75 s: taken for the frame of the press only
    MoveTo(1, 1);
    EXPECT_FALSE(tool->IsDragging);
    ExpectAt(At(), {0, 0, 0.5f});
    Release();
    // 48 frames cover the whole 0.75 s, so the hold is over however much of it had already passed.
    Frames(48);
    Press(0, 0);
    MoveTo(1, 1);
    EXPECT_TRUE(tool->IsDragging);
    ExpectAt(At(), {1, 1, 0.5f});
}

TEST_F(DragDropTest, SetCanDragStopsTheDragAndSwitchesTheCollider) {
    Press(0, 0);
    tool->SetCanDrag(false);
    EXPECT_FALSE(tool->IsDragging);
    Release();
    // With the collider switched off this press finds nothing to take, so no new drag begins.
    Press(0, 0);
    EXPECT_FALSE(tool->IsDragging);
    Release();
    tool->SetCanDrag(true);
    Press(0, 0);
    EXPECT_TRUE(tool->IsDragging);
}

TEST_F(DragDropTest, SwitchingTheToolOffWhileHeldEndsThePressWithoutADrop) {
    for (bool distance : {false, true}) {
        SCOPED_TRACE(distance ? "distance mode" : "drag mode");
        tool->UseDragDistance = distance;
        Press(0, 0);
        tool->gameObject().SetActive(false);
        EXPECT_FALSE(tool->IsDragging);
        EXPECT_FALSE(tool->canDragDistance);
        // Switched back on while the pointer is still down: the old press must not resume, so the
        // move and the release below have no effect in either mode.
        tool->gameObject().SetActive(true);
        MoveTo(1, 1);
        Release();
        EXPECT_EQ(drops, 0);
        EXPECT_EQ(strokes, 0);
        ExpectAt(At(), {0, 0, 0.5f});
    }
}

// --- The spray -------------------------------------------------------------------

class SprayOnDragTest : public DragDropTest {
protected:
    // Adds the spray to the tool with an audio manager in the scene. The references are set before
    // the next frame, so its first update already sees them. A length of 0 leaves the clip unset,
    // which is the silent case.
    SprayOnDrag& Spray(float clipSeconds) {
        tools_test::AddAudioManager(scene, true);
        auto& spray = tool->gameObject().AddComponent<SprayOnDrag>();
        spray.dragDrag = tool;
        spray.spray = &tool->gameObject().CreateChild("foam");
        if (clipSeconds > 0) spray.audioSpray = engine::AudioClip::Create("spray", clipSeconds);
        return spray;
    }
};

TEST_F(SprayOnDragTest, TheSoundStartsOnTheFirstDraggingFrameAndRepeatsEveryClipLength) {
    SprayOnDrag& spray = Spray(0.5f);
    Frames(1);
    EXPECT_FALSE(spray.spray->activeSelf());
    Press(0, 0);
    EXPECT_TRUE(spray.spray->activeSelf());
    Frames(76);  // 1.2 s of dragging in all
    std::vector<double> starts;
    for (const engine::AudioPlay& play : engine::AudioLog::Of(scene).plays())
        if (play.clip == "spray") starts.push_back(play.realTime);
    // Starts fall at 0, 0.5 and 1.0 s after the press; the next would come at 1.5 s, beyond the
    // 1.2 s dragged.
    ASSERT_EQ(starts.size(), 3u);
    EXPECT_DOUBLE_EQ(starts[1] - starts[0], 0.5);
    EXPECT_DOUBLE_EQ(starts[2] - starts[0], 1.0);
    Release();
    EXPECT_FALSE(spray.spray->activeSelf());
}

TEST_F(SprayOnDragTest, WithoutAClipItSpraysSilentlyAndWithoutAToolItSaysSoOnce) {
    SprayOnDrag& spray = Spray(0);
    Press(0, 0);
    Frames(40);
    EXPECT_TRUE(spray.spray->activeSelf());
    EXPECT_TRUE(engine::AudioLog::Of(scene).plays().empty());
    // The tool is taken away in the middle of a drag. Three frames then pass without it, but the
    // message may appear only once.
    spray.dragDrag = nullptr;
    Frames(3);
    EXPECT_EQ(log.Count("SprayOnDrag on \"sponge\": no tool to watch"), 1);
}

}  // namespace
