/*
 * Steps a hammer task over panes of glass: MoveHammer() begins one pane's blows, and after
 * kPointFrames frames the pane's piece is hidden and the progress raised. The tests cover the
 * normal run, a run with sound off, a restart in the middle and too few pieces. Make() comes first
 * and two frames follow, so the start has placed the hand before a hammer step is asked for.
 */
#include "game/tasks/bus_level/glass_removal.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/game/tasks/hammer_task_world.hpp"

namespace {

using Quillon::Velvane::BusLevel::GlassRemoval;
using tasks_test::kPointFrames;

class GlassRemovalTest : public tasks_test::HammerTaskWorld {
protected:
    // A progress task over `points` panes and `pieces` pieces of glass, with
    // wipers and two camera views.
    GlassRemoval& Make(int points, int pieces) {
        GlassRemoval& made = AddHammerTask<GlassRemoval>("GlassRemoval", points);
        made.isProgression = true;
        for (int i = 0; i < pieces; ++i)
            made.brokenGlass.push_back(&Part(made.gameObject(), "piece " + std::to_string(i)));
        made.vipers = &Part(made.gameObject(), "wipers");
        made.breaking = engine::AudioClip::Create("breaking", 0.6f);
        Views(made, 2);
        // Pane i stands at (i, 1), so these two probes tell which pane the hand is at.
        ProbeAt("hand", *made.handHolding, 0, 1);
        ProbeAt("hand", *made.handHolding, 1, 1);
        return made;
    }
};

TEST_F(GlassRemovalTest, EachPaneGoesAfterItsSecondBlowAndTheLastEndsTheTaskOnce) {
    GlassRemoval& glass = Make(2, 2);
    auto hammer = [&glass] { glass.MoveHammer(); };
    Play({
        {"started: the hand exactly at the first pane, the wipers off",
         nullptr,
         2,
         {0.0f, 0, {{"hand at (0, 1)", true}, {"wipers", false}, {"view 0", true}}, 0}},
        {"the first step, up to its last frame",
         hammer,
         kPointFrames - 1,
         {0.0f, 0, {{"hand", false}, {"piece 0", true}}, 1}},
        {"the first pane goes",
         nullptr,
         1,
         {0.5f, 0, {{"piece 0", false}, {"piece 1", true}, {"hand at (1, 1)", true}}}},
        {"the last pane ends the task",
         hammer,
         kPointFrames,
         {1.0f, 1, {{"piece 1", false}, {"hand", false}, {"hammer", false}, {"view 1", true}}, 2}},
        {"and only once", hammer, kPointFrames, {1.0f, 1, {{"view 1", true}}, 2}},
    });
    // Two panes at two blows each; the third MoveHammer() came after the end and added none.
    EXPECT_EQ(Haptics(), 4);
}

TEST_F(GlassRemovalTest, WithSoundOffTheBreakingIsSilentButTheBlowsAreStillFelt) {
    GlassRemoval& glass = Make(2, 2);
    Frames(2);
    sound->isSoundEnabled = false;
    for (int k = 0; k < 2; ++k) {
        glass.MoveHammer();
        Frames(kPointFrames);
    }
    EXPECT_EQ(Plays("breaking"), 0);
    EXPECT_EQ(Haptics(), 4);
    EXPECT_EQ(completions, 1);
}

TEST_F(GlassRemovalTest, SwitchedOffAndOnItStartsOverAtTheFirstPaneAndView) {
    GlassRemoval& glass = Make(2, 2);
    Frames(2);
    glass.MoveHammer();
    Frames(kPointFrames);
    ASSERT_EQ(glass.counterForHammer, 1);
    // The stage keeps its 0.5 progress over the restart, although the hammer counter goes back to
    // 0.
    Play({{"back on", SwitchOffAndOn(glass), 0, {0.5f, 0, {{"hand at (0, 1)", true}, {"view 0", true}}}}});
    EXPECT_EQ(glass.counterForHammer, 0);
    glass.MoveHammer();
    Frames(kPointFrames);
    // The first pane again, so the two-pane task has not ended despite two hammer steps in all.
    EXPECT_EQ(glass.counterForHammer, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(GlassRemovalTest, PanesWithoutAPieceStillCount) {
    // One piece for two panes: the shortage is logged at the start, and not again when the second
    // pane finds no piece.
    GlassRemoval& glass = Make(2, 1);
    Frames(2);
    EXPECT_EQ(log.Count("fewer glass pieces than points"), 1);
    for (int k = 0; k < 2; ++k) {
        glass.MoveHammer();
        Frames(kPointFrames);
    }
    EXPECT_EQ(stage->progressTask, 1.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.Count("fewer glass pieces than points"), 1);
}

}  // namespace
