/*
 * Checks ScratchController from arming through scratching to the single announcement of
 * completion. Most tests build a card with ScratchCardWorld, step past the mask's reset and the
 * arming delay, then work it with the pointer or a tool tip. Others fill or clear the mask
 * directly, which sends the same progress notifications without a stroke. An erase card fades
 * before it announces, a restore card announces at once, so the frames to wait depend on the mode.
 * The mask pointer belongs to the fixture and refers to the card made last.
 */
#include "game/tools/scratch_controller.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "game/tools/z_tool.hpp"
#include "tests/game/tools/scratch_card.hpp"

namespace {

using engine::ScratchMode;
using engine::Vector2;
using engine::Vector3;
using tools_test::ExpectAt;
using tools_test::kArmingFrames;
using tools_test::ScratchCardWorld;

constexpr int kFadeFrames = 32;  // 0.5 s

class ScratchControllerTest : public ScratchCardWorld {
protected:
    // Counts light impacts among the recorded device commands and passes over everything else, so
    // unrelated calls do not change the result.
    int HapticPulses() const {
        int n = 0;
        for (const auto& call : services.device.Commands())
            if (call == services::DeviceCall{services::HapticPlayed{services::HapticFeedback::LightImpact}})
                ++n;
        return n;
    }
};

// --- Completion through real strokes ------------------------------------------

struct Driver {
    // Also used as the suffix of the generated test name, so it has to be unique and made of
    // letters and digits.
    std::string name;
    bool toolTip;  // else the pointer itself
};

class ScratchCompletion : public ScratchControllerTest, public ::testing::WithParamInterface<Driver> {
protected:
    // Works the card along the path, one point a frame, until `until` holds.
    // Returns the frames taken; the press stays down.
    int Work(const std::vector<Vector2>& path, const std::function<bool()>& until) {
        // Null in the pointer variant, which is how the two ways of working the card are told
        // apart.
        engine::GameObject* tip = tool.get();
        if (tip) {
            input().Press({10, 10});  // off the card: only the tip counts
        } else {
            input().Press(ScreenOfPixel(path[0].x, path[0].y));
        }
        int frames = 0;
        for (const Vector2& p : path) {
            // The tip is held 3 units in front of the card, so scratching has to follow its x and
            // y and not its depth.
            if (tip)
                tip->transform().SetPosition(WorldOfPixel(p.x, p.y) + Vector3(0, 0, 3));
            else
                input().Move(ScreenOfPixel(p.x, p.y));
            Frames(1);
            ++frames;
            // Asked after the frame, so the point that made it true is included in the returned
            // count.
            if (until()) break;
        }
        return frames;
    }

    // Stays empty for the pointer driver, so the card is then authored without a tool.
    engine::Ref<engine::GameObject> tool;
};

TEST_P(ScratchCompletion, AWorkedOffCardFadesThenCompletesOnceAndSwitchesItsCompanionsOn) {
    if (GetParam().toolTip) tool = &scene.CreateObject("Nozzle");
    auto& cleanSprite = scene.CreateObject("Clean").AddComponent<engine::SpriteRenderer>();
    // Everything the completion should switch on starts switched off, so a change can only come
    // from it.
    cleanSprite.SetEnabled(false);
    auto& ui = scene.CreateObject("Sparkle");
    ui.SetActive(false);
    auto& audio = scene.CreateObject("Audio");
    audio.SetActive(false);
    engine::ScratchMask& nextErase = MakeCompanionCard(ScratchMode::Erase);
    // In restore mode a full mask means the surface is gone, so filling this one shows that
    // companions are not treated by mode.
    engine::ScratchMask& nextRestore = MakeCompanionCard(ScratchMode::Restore);

    ScratchController& c = MakeCard(ScratchMode::Erase, [&](ScratchController& s) {
        s.isPercentage = true;
        s.tool = tool;
        s.otherSprite = &cleanSprite;
        s.uiObject = &ui;
        s.toolAudio = &audio;
        s.otherScratchCard = &nextErase;
        s.otherScratchCard1 = &nextRestore;
    });
    int completions = 0;
    c.onScratchComplete.AddAuthored([&] { ++completions; });

    // Worked while waiting to be armed: nothing comes off, the mask's own
    // pointer input included.
    Frames(2);
    // Nothing is worked off yet, so the shown value is 0 plus the default offset of 0.15.
    EXPECT_FLOAT_EQ(c.percentage, 0.15f) << "the reset's notification of 0 shows the offset";
    // The path has three rows of 14 points, so this takes 42 frames and ends before the card is
    // armed.
    Work(Zigzag(), [] { return false; });
    input().Release({10, 10});
    // Takes off the 2 frames and the path already spent, which stops exactly one frame short of
    // arming. A path longer than the arming time would make this count negative.
    Frames(kArmingFrames - 2 - static_cast<int>(Zigzag().size()));
    ASSERT_FALSE(c.scratchCardInput);
    EXPECT_EQ(mask->progress(), 0.0f);
    Frames(1);
    ASSERT_TRUE(c.scratchCardInput);

    // Holds the last progress seen before completion, to prove the card did not finish late: with
    // the offset of 0.15 the mark lies at 0.85 worked off.
    float lastBelow = 0;
    Work(Zigzag(), [&] {
        if (!c.isComplete) lastBelow = mask->progress();
        return c.isComplete;
    });
    // The fade and announcement checks below mean nothing unless the card was completed.
    ASSERT_TRUE(c.isComplete) << "progress reached " << mask->progress();
    EXPECT_LT(lastBelow + 0.15f, 1.0f);
    EXPECT_GE(mask->progress(), 0.85f);
    EXPECT_EQ(c.percentage, 1.0f) << "capped at maxPercent";

    // The card fades for half a second before anything is announced.
    Frames(kFadeFrames - 1);
    EXPECT_GT(renderer->color().a, 0.0f);
    EXPECT_LT(renderer->color().a, 1.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(log.Contains("InvokeComplete"));
    EXPECT_FALSE(ui.activeSelf());
    // The last fade frame brings the alpha to 0 and carries out the whole completion in the same
    // frame.
    Frames(1);
    EXPECT_EQ(renderer->color().a, 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.Count("InvokeComplete"), 1);
    EXPECT_TRUE(cleanSprite.enabled());
    EXPECT_TRUE(ui.activeSelf());
    EXPECT_TRUE(audio.activeSelf());
    EXPECT_EQ(nextErase.progress(), 1.0f);
    EXPECT_EQ(nextRestore.progress(), 1.0f) << "companions get the plain fill whatever their mode";

    // Further work and a forced completion announce nothing again.
    Work(Zigzag(), [] { return false; });
    c.Complete();
    // Twice the fade time, so a second fade would have had time to end and announce itself.
    Frames(2 * kFadeFrames);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.Count("InvokeComplete"), 1);
}

// Both drivers must give the same result from arming to announcement.
INSTANTIATE_TEST_SUITE_P(Drivers, ScratchCompletion,
                         ::testing::Values(Driver{"pointer", false}, Driver{"toolTip", true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ScratchControllerTest, RestoreModeReportsThePaintedBackFractionAndCompletesWithoutAFade) {
    ScratchController& c =
        MakeCard(ScratchMode::Restore, [](ScratchController& s) { s.isPercentage = true; });
    int completions = 0;
    c.onScratchComplete.AddAuthored([&] { ++completions; });
    EXPECT_EQ(c.transform().localScale(), Vector3(0, 0, 0)) << "hidden until the player may start";

    Frames(2);
    // Progress measures the surface taken away, so a restore card begins at 1 and is worked down
    // to 0.
    EXPECT_EQ(mask->progress(), 1.0f) << "starts with the surface gone";
    EXPECT_FLOAT_EQ(c.percentage, 0.15f);
    // Together with the two frames above this stops one short of arming, so the card must still be
    // hidden.
    Frames(kArmingFrames - 2);
    EXPECT_EQ(c.transform().localScale(), Vector3(0, 0, 0));
    Frames(1);
    EXPECT_EQ(c.transform().localScale(), Vector3(1, 1, 1));

    // Pressed left of the card, where the path begins, so the press itself restores nothing.
    input().Press(ScreenOfPixel(-30, 15));
    bool crossed = false;
    for (const Vector2& p : Zigzag()) {
        input().Move(ScreenOfPixel(p.x, p.y));
        Frames(1);
        // Turns progress into the restored share. At progress 0.4 that is 0.6, and the controller
        // should report 0.75.
        const float restored = 1.0f - mask->progress();
        // Handled apart because the crossing frame is capped: 0.9 restored plus 0.15 would exceed
        // 1, and the formula below holds only under the cap.
        if (c.isComplete) {
            EXPECT_GE(restored + 0.15f, 1.0f);
            crossed = true;
            break;
        }
        EXPECT_FLOAT_EQ(c.percentage, restored + 0.15f);
    }
    ASSERT_TRUE(crossed);
    EXPECT_EQ(c.percentage, 1.0f);
    EXPECT_EQ(completions, 1) << "at once, in the frame of the crossing";
    EXPECT_EQ(log.Count("InvokeComplete"), 1);
    // The restored picture is the result, so it must stay fully visible.
    EXPECT_EQ(renderer->color().a, 1.0f);
}

TEST_F(ScratchControllerTest, PlayOffFreezesTheToolAndTheCard) {
    auto& toolObject = scene.CreateObject("Bottle");
    auto& tool = toolObject.AddComponent<zTool>();
    int used = 0;
    tool.OnToolUsed.AddCallable([&] { ++used; }).Release();
    ScratchController& c = MakeCard(ScratchMode::Erase, [](ScratchController& s) { s.isPercentage = true; });
    // Armed first, so that play being off is the one thing holding the card and the tool back.
    Arm();

    level->isPlay = false;
    input().Press(ScreenOfPixel(100, 50));
    for (const Vector2& p : Zigzag()) {
        input().Move(ScreenOfPixel(p.x, p.y));
        Frames(1);
    }
    EXPECT_EQ(mask->progress(), 0.0f);
    // Still at the bare offset, so not even a small amount of progress was reported.
    EXPECT_FLOAT_EQ(c.percentage, 0.15f);
    EXPECT_EQ(used, 0);
    EXPECT_EQ(toolObject.transform().position(), Vector3(0, 0, 0));

    // The press was never released, so work resumes without a new one.
    level->isPlay = true;
    input().Move(ScreenOfPixel(100, 50));
    Frames(1);
    EXPECT_GT(mask->progress(), 0.0f) << "the held press works again";
    ExpectAt(toolObject.transform().position(), WorldOfPixel(100, 50));
    // One frame of play gives one use; the frames spent with play off are not made up for.
    EXPECT_EQ(used, 1);
}

// --- The percentage rule ---------------------------------------------------------

struct PercentCase {
    // The first five values are given to the card, fill picks the notification, and the last two
    // are what must come out.
    std::string name;
    ScratchMode mode;
    bool isPercentage;
    float percentageOffset;
    float maxPercent;
    bool fill;  // else clear
    float percentage;
    bool complete;
};

class PercentageRule : public ScratchControllerTest, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(PercentageRule, ANotificationGivesTheFractionPlusTheOffsetCappedAtTheMaximum) {
    const PercentCase& k = GetParam();
    ScratchController& c = MakeCard(k.mode, [&](ScratchController& s) {
        s.isPercentage = k.isPercentage;
        s.percentageOffset = k.percentageOffset;
        s.maxPercent = k.maxPercent;
    });
    // Lets the mask's own reset go by first, so the fill or clear below has the last word on the
    // percentage.
    Frames(2);
    // Fill reports progress 1 and Clear 0. An erase card counts that as it is, a restore card
    // counts 1 minus it.
    if (k.fill)
        mask->Fill();
    else
        mask->Clear();
    EXPECT_FLOAT_EQ(c.percentage, k.percentage);
    EXPECT_EQ(c.isComplete, k.complete);
}

// Worked through: an erase fill gives 1 + 0.15, capped at 1; a restore fill gives 0 + 0.15. An
// offset of -0.15 counts as 0.15, and with a maximum of 0.1 the offset alone is over the mark, so
// an untouched card is complete at 0.1.
INSTANTIATE_TEST_SUITE_P(
    Cases, PercentageRule,
    ::testing::Values(
        PercentCase{"eraseUntouched", ScratchMode::Erase, true, 0.15f, 1.0f, false, 0.15f, false},
        PercentCase{"negativeOffsetCountsByItsSize", ScratchMode::Erase, true, -0.15f, 1.0f, false, 0.15f,
                    false},
        PercentCase{"eraseWorkedOffIsCapped", ScratchMode::Erase, true, 0.15f, 1.0f, true, 1.0f, true},
        PercentCase{"aLowMaximumCompletesOnTheOffsetAlone", ScratchMode::Erase, true, 0.15f, 0.1f, false,
                    0.1f, true},
        PercentCase{"restoreFilledIsNothingRestored", ScratchMode::Restore, true, 0.15f, 1.0f, true, 0.15f,
                    false},
        PercentCase{"restoreClearedIsAllRestored", ScratchMode::Restore, true, 0.15f, 1.0f, false, 1.0f,
                    true},
        PercentCase{"withoutIsPercentageNothingCompletes", ScratchMode::Erase, false, 0.15f, 1.0f, true, 0.0f,
                    false}),
    [](const auto& info) { return info.param.name; });

TEST_F(ScratchControllerTest, AutoProgressStartsFromTheStartingPercent) {
    ScratchController& c = MakeCard(ScratchMode::Erase, [](ScratchController& s) {
        s.isAutoProgress = true;
        s.startingPercent = 0.4f;
    });
    // The starting percent arrives with the first update and not with the enable.
    EXPECT_EQ(c.percentage, 0.0f);
    Frames(1);
    EXPECT_EQ(c.percentage, 0.4f);
}

// --- Arming ------------------------------------------------------------------------

TEST_F(ScratchControllerTest, InputSwitchesOnTimeDelayAfterTheFirstUpdateOrOnlyFromOutside) {
    struct Case {
        // Zero and negative delays both mean that the card waits to be armed by a call.
        float timeDelay;
        int frames;  // after the first update; 0: never by itself
    };
    // 0.25 s at 64 frames a second makes the 16 frames of the second case.
    for (Case k : {Case{0.75f, kArmingFrames}, Case{0.25f, 16}, Case{0.0f, 0}, Case{-1.0f, 0}}) {
        SCOPED_TRACE(k.timeDelay);
        ScratchController& c =
            MakeCard(ScratchMode::Erase, [&](ScratchController& s) { s.timeDelay = k.timeDelay; });
        Frames(1);
        Frames(1);
        EXPECT_EQ(mask->progress(), 0.0f) << "reset on the next frame in every case";
        if (k.frames > 0) {
            // One of the counted frames is already spent on the reset and one is kept back, so
            // this stops just before arming.
            Frames(k.frames - 2);
            EXPECT_FALSE(c.scratchCardInput);
            Frames(1);
            EXPECT_TRUE(c.scratchCardInput);
        } else {
            input().Press(ScreenOfPixel(100, 50));
            // More than 3 s with the pointer held on the card, far beyond the longest delay in the
            // table.
            Frames(200);
            EXPECT_FALSE(c.scratchCardInput);
            EXPECT_EQ(mask->progress(), 0.0f);
            // Arms the card by hand; the press still held then scratches in the next frame.
            c.ActiveScratchCard();
            Frames(1);
            EXPECT_GT(mask->progress(), 0.0f);
            // Released so that the next case does not begin with a press already down.
            input().Release(ScreenOfPixel(100, 50));
            Frames(1);
        }
        // Removed at once, so the next case does not have two cards lying under the same point.
        engine::DestroyImmediate(c.gameObject());
    }
}

// --- Where the brush lands -----------------------------------------------------------

TEST_F(ScratchControllerTest, AToolTipIsScratchedExactlyAndThePointerGetsTheOffset) {
    struct Case {
        std::string name;
        bool toolTip;
        // The pixel expected to come off: the one under the tip, or the pointer's pixel moved by
        // the offset, 100 + 5 and 50 + 5.
        int pixelX, pixelY;
        Vector2 offsetAfter;
    };
    for (const Case& k : {Case{"toolTip", true, 100, 50, {0, 0}}, Case{"pointer", false, 105, 55, {5, 5}}}) {
        SCOPED_TRACE(k.name);
        engine::GameObject* tip = k.toolTip ? &scene.CreateObject("Tip") : nullptr;
        ScratchController& c = MakeCard(ScratchMode::Erase, [&](ScratchController& s) {
            s.tool = tip;
            s.offset = {5, 5};
        });
        // Neighbouring pixel centres are a whole pixel away, beyond 0.6, so a dab on a centre
        // takes off a single pixel.
        mask->SetBrushRadius(0.6f);  // one pixel when its centre is under the point
        Arm();
        // The half pixels aim at the centre of pixel (100, 50); aimed at a corner, the small brush
        // could miss every centre.
        if (tip) tip->transform().SetPosition(WorldOfPixel(100.5f, 50.5f));
        input().Press(k.toolTip ? Vector2{10, 10} : ScreenOfPixel(100.5f, 50.5f));
        Frames(1);
        // Working with a tool sets the authored offset to zero, while the pointer keeps it.
        EXPECT_EQ(c.offset, k.offsetAfter);
        EXPECT_TRUE(mask->coverage().IsWorkedOff(k.pixelX, k.pixelY));
        EXPECT_EQ(mask->coverage().workedOffCount(), 1);
        input().Release({10, 10});
        Frames(1);
        engine::DestroyImmediate(c.gameObject());
    }
}

TEST_F(ScratchControllerTest, ANewPressStartsANewStrokeEvenWithinOneFrame) {
    MakeCard(ScratchMode::Erase);
    mask->SetBrushRadius(0.6f);
    Arm();
    input().Press(ScreenOfPixel(10.5f, 50.5f));
    Frames(1);
    // Release and press both come before the next frame, so the controller has to notice the new
    // press although the pointer looks held in both frames. A stroke carried over would wear a
    // line of about 180 pixels instead of two dots.
    input().Release(ScreenOfPixel(10.5f, 50.5f));
    input().Press(ScreenOfPixel(190.5f, 50.5f));
    Frames(1);
    EXPECT_EQ(mask->coverage().workedOffCount(), 2) << "no line drawn between the two presses";
}

// --- Forced completion -----------------------------------------------------------------

TEST_F(ScratchControllerTest, CompleteFillsFadesAndCompletesOnceThenOnlyFillsAgain) {
    ScratchController& c = MakeCard(ScratchMode::Erase);
    int completions = 0;
    c.onScratchComplete.AddAuthored([&] { ++completions; });
    // Past the mask's reset, which would otherwise wipe out the forced fill.
    Frames(2);
    // The fill and the flag take effect during the call; the announcement waits for the fade.
    c.Complete();
    EXPECT_EQ(mask->progress(), 1.0f);
    EXPECT_TRUE(c.isComplete);
    Frames(kFadeFrames);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(renderer->color().a, 0.0f);

    // Emptied so that the second call has something to fill. It fills again but must not announce
    // again.
    mask->Clear();
    c.Complete();
    EXPECT_EQ(mask->progress(), 1.0f);
    Frames(2 * kFadeFrames);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.Count("InvokeComplete"), 1);
}

TEST_F(ScratchControllerTest, AutoCompleteDrivesTheMaskToItsFinishedStateBeforeAnnouncing) {
    for (ScratchMode mode : {ScratchMode::Erase, ScratchMode::Restore}) {
        SCOPED_TRACE(mode == ScratchMode::Erase ? "erase" : "restore");
        // The log is shared by both rounds and the count below is per card.
        log.Clear();
        ScratchController& c = MakeCard(mode, [](ScratchController& s) {
            s.isPercentage = true;
            s.maxPercent = 0.1f;  // the first notification crosses it
            s.isAutoComplete = true;
        });
        // A value progress cannot have, so a listener that was not called fails the check.
        float progressWhenAnnounced = -1;
        c.onScratchComplete.AddAuthored([&] { progressWhenAnnounced = mask->progress(); });
        // Two frames bring the reset whose notification crosses the mark, and the rest covers the
        // erase card's fade.
        Frames(2 + kFadeFrames);
        // Finished means everything off for an erase card and everything painted back, so 0, for a
        // restore card.
        EXPECT_EQ(progressWhenAnnounced, mode == ScratchMode::Erase ? 1.0f : 0.0f);
        EXPECT_EQ(log.Count("InvokeComplete"), 1);
        engine::DestroyImmediate(c.gameObject());
    }
}

// --- Haptics ---------------------------------------------------------------------------

TEST_F(ScratchControllerTest, HapticPulsesComeAtMostEveryCallIntervalAndOnlyWhilePressed) {
    MakeCard(ScratchMode::Erase, [](ScratchController& s) { s.isHaptic = true; });
    Arm();
    // Pulses need a held pointer. Held off the card, it causes no notifications of its own, so
    // those below are the ones made by hand.
    input().Press({10, 10});  // held, off the card
    Frames(1);
    // Pulses from arming and the press are dropped, so counting starts at zero.
    services.device.ClearCalls();

    mask->Clear();
    mask->Fill();
    EXPECT_EQ(HapticPulses(), 1) << "two notifications in one frame";
    // One frame is about 0.016 s, under the interval of 0.03 s, while two are about 0.031 s and
    // just over it.
    Frames(1);  // 1/64 s later: too soon
    mask->Clear();
    EXPECT_EQ(HapticPulses(), 1);
    Frames(1);  // 2/64 s after the pulse: more than 0.03 s
    mask->Clear();
    EXPECT_EQ(HapticPulses(), 2);

    input().Release({10, 10});
    // Four frames are about 0.06 s, so the interval has passed and only the released pointer can
    // hold the pulse back.
    Frames(4);
    mask->Fill();
    EXPECT_EQ(HapticPulses(), 2) << "no pulse with the pointer up";
}

// --- Lifecycle and missing pieces -------------------------------------------------------

TEST_F(ScratchControllerTest, ARestoreCardSwitchedOffAndOnAfterStartingStaysVisibleAndWorkable) {
    ScratchController& c = MakeCard(ScratchMode::Restore);
    Arm();
    // Starting hides a restore card until it is armed. Being switched on again must not repeat
    // that, since the arming is already over.
    c.gameObject().SetActive(false);
    c.gameObject().SetActive(true);
    EXPECT_EQ(c.transform().localScale(), Vector3(1, 1, 1));
    input().Press(ScreenOfPixel(100, 50));
    // One frame is enough, so the card is still armed and does not wait out the delay a second
    // time.
    Frames(1);
    EXPECT_LT(mask->progress(), 1.0f);
}

TEST_F(ScratchControllerTest, ACompletedControllerHearsNoMoreProgressEvenAfterARestart) {
    ScratchController& c =
        MakeCard(ScratchMode::Restore, [](ScratchController& s) { s.isPercentage = true; });
    Frames(2);
    c.Complete();
    ASSERT_TRUE(c.isComplete);
    c.gameObject().SetActive(false);
    c.gameObject().SetActive(true);
    // If this were heard, a full restore mask would set the percentage back to 0.15.
    mask->Fill();
    EXPECT_EQ(c.percentage, 1.0f);
    EXPECT_TRUE(mask->progressChanged.empty());
}

TEST_F(ScratchControllerTest, DisablingTakesTheHandlerOffTheMask) {
    ScratchController& c = MakeCard(ScratchMode::Erase, [](ScratchController& s) { s.isPercentage = true; });
    // Subscribed on enable, before a single frame has run.
    EXPECT_EQ(mask->progressChanged.count(), 1u);
    // The mask keeps its list while the controller is off, so a handler left there would be joined
    // by another at the next enable.
    c.SetEnabled(false);
    EXPECT_TRUE(mask->progressChanged.empty());
    c.SetEnabled(true);
    EXPECT_EQ(mask->progressChanged.count(), 1u) << "exactly one handler after a restart";
}

TEST_F(ScratchControllerTest, MissingMaskCameraOrRendererAreSkipped) {
    // No mask at all.
    auto& bare = scene.CreateObject("Bare").AddComponent<ScratchController>();
    // Each public call is tried without a mask, before and after the updates, and none may
    // complete the controller.
    bare.ActiveScratchCard();
    input().Press(ScreenOfPixel(100, 50));
    Frames(3);
    bare.FillScratchCard(true);
    bare.Complete();
    EXPECT_FALSE(bare.isComplete);

    // No main camera: the pointer has no world point.
    ScratchController& c = MakeCard(ScratchMode::Erase);
    // The press from above is still held, so the missing camera is what keeps the armed card from
    // being scratched.
    mainCamera->gameObject().SetActive(false);
    c.ActiveScratchCard();
    Frames(3);
    EXPECT_EQ(mask->progress(), 0.0f);

    // A mask with nothing to show it completes at once, with no fade.
    auto& o = scene.CreateObject("Unseen");
    o.SetActive(false);
    // No sprite renderer on this object, so there is nothing to fade and the announcement comes
    // within Complete itself.
    auto& unseen = o.AddComponent<engine::ScratchMask>();
    auto& u = o.AddComponent<ScratchController>();
    u._scratchCardManager = &unseen;
    int completions = 0;
    u.onScratchComplete.AddAuthored([&] { ++completions; });
    o.SetActive(true);
    Frames(2);
    u.Complete();
    EXPECT_EQ(completions, 1);
}

TEST_F(ScratchControllerTest, AListenerMayDestroyTheControllerOnTheSpot) {
    auto& ui = scene.CreateObject("Sparkle");
    ui.SetActive(false);
    // Restore mode skips the fade, so the listener runs inside Complete, while the controller's
    // own code is still on the call stack.
    ScratchController& c = MakeCard(ScratchMode::Restore, [&](ScratchController& s) { s.uiObject = &ui; });
    // Destroys the component and not its object. After the listeners return, the controller must
    // touch none of its members, which is why the sparkle stays off.
    c.onScratchComplete.AddAuthored([&] { engine::DestroyImmediate(c); });
    Frames(2);
    c.Complete();
    EXPECT_FALSE(ui.activeSelf()) << "the rest of the completion belonged to the destroyed controller";
    // Further frames show that nothing is left scheduled for the destroyed controller.
    Frames(2);
}

}  // namespace
