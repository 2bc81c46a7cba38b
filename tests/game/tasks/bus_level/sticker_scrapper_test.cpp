/*
 * Tests a task in which stickers are scraped off one after another: a scrape plays an animation
 * state and a sound, and 1.5 s later the sticker is hidden and the next one's tap and hint ring
 * are switched on. Two ends are counted apart, onCompletion in `ends` and the stage's log line in
 * StageEnds(), because Complete() ends the stage without raising onCompletion. Scrape() works
 * through the `task` pointer that Make() sets, so Make() must come first.
 */
#include "game/tasks/bus_level/sticker_scrapper.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/physics/box_collider_2d.hpp"
#include "game/tools/tap_on_collider.hpp"
#include "tests/game/tasks/hammer_task_world.hpp"

namespace {

using Quillon::Velvane::BusLevel::StickerScrapper;

// 1.5 s of 1/64 s frames: a scrape, and the wait before the end.
constexpr int kScrapeFrames = 96;

// The task alone in its stage, so each end it asks for ends the stage and
// says "LoadNextTask".
class StickerScrapperTest : public tasks_test::FeedbackTaskWorld {
protected:
    StickerScrapper& Make(int stickers, int rings) {
        StickerScrapper& made = AddTask<StickerScrapper>("Stickers");
        engine::GameObject& object = made.gameObject();
        for (int i = 0; i < stickers; ++i) {
            auto& sticker = Part(object, "sticker " + std::to_string(i));
            sticker.AddComponent<engine::BoxCollider2D>();
            auto& tap = sticker.AddComponent<TapOnCollider>();
            // Off at first, so an enabled tap shows that the task has offered this sticker.
            tap.SetEnabled(false);
            Probe("tap " + std::to_string(i), [&tap] { return tap.enabled(); });
            made.stickersTransforms.push_back(&sticker);
        }
        for (int i = 0; i < rings; ++i)
            made.stickersCirclers.push_back(&Part(object, "ring " + std::to_string(i), false));
        animator = &object.AddComponent<engine::Animator>();
        made.stickerAnimator = animator;
        // The close plays a state past the last sticker's, such as Scrap4 after three stickers, so
        // the states have to outnumber the stickers.
        for (int k = 1; k <= stickers + 2; ++k)
            animator->AddState({"Scrap" + std::to_string(k), 1.0f, false, {}});
        made.stickerSounds = {engine::AudioClip::Create("scrape a", 0.5f),
                              engine::AudioClip::Create("scrape b", 0.5f)};
        made.onCompletion.AddAuthored([this] { ++ends; });
        task = &made;
        return made;
    }

    // What the wiring of a sticker's tap does.
    void Scrape() {
        task->DisplayHints(false);
        task->RemoveSticker();
    }
    // The task has two clips to draw on, so a scrape counts whichever of them was played.
    int Scrapes() { return Plays("scrape a") + Plays("scrape b"); }
    int StageEnds() const { return log.Count("LoadNextTask"); }

    StickerScrapper* task = nullptr;
    engine::Animator* animator = nullptr;
    int ends = 0;
};

TEST_F(StickerScrapperTest, EachScrapeOffersTheNextStickerAfterItsAnimationAndTheLastEndsTheTask) {
    Make(3, 3);
    Play({{"started: the first sticker offered",
           nullptr,
           2,
           {0.0f, 0, {{"tap 0", true}, {"ring 0", true}, {"tap 1", false}, {"ring 1", false}}}}});
    // Round k scrapes sticker k - 1 and offers sticker k: in round 2, sticker 1 goes and tap 2 and
    // ring 2 come on. Round 3 has no next sticker, so its 96th frame is stepped after the loop,
    // with the end checked before and after it.
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE("sticker " + std::to_string(k));
        Scrape();
        EXPECT_EQ(animator->currentState(), "Scrap" + std::to_string(k));
        EXPECT_EQ(Scrapes(), k);
        const std::string scraped = "sticker " + std::to_string(k - 1);
        const std::string next = std::to_string(k);
        Play({{"while it scrapes",
               nullptr,
               kScrapeFrames - 1,
               {0.0f, 0, {{scraped, true}, {"ring 0", false}}}}});
        if (k < 3)
            Play({{"1.5 s later",
                   nullptr,
                   1,
                   {0.0f, 0, {{scraped, false}, {"tap " + next, true}, {"ring " + next, true}}}}});
    }
    EXPECT_EQ(ends, 0);
    Frames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(StageEnds(), 1);
    EXPECT_FALSE(task->performing);
    EXPECT_FALSE(task->stickersTransforms[2]->activeSelf());
    EXPECT_FALSE(task->stickersCirclers[2]->activeSelf());
    EXPECT_EQ(animator->currentState(), "Scrap4") << "the close plays the next scrape state";
    // Twice the wait, before and after one more scrape, leaves time for a repeated end to show up.
    Frames(kScrapeFrames * 2);
    Scrape();
    Frames(kScrapeFrames * 2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(StageEnds(), 1);
    EXPECT_EQ(Scrapes(), 3) << "a scrape after the end is not heard";
}

TEST_F(StickerScrapperTest, TheLastStickerScrapedTwiceEndsTheTaskOnce) {
    Make(2, 2);
    Frames(2);
    Scrape();
    Frames(kScrapeFrames);
    Scrape();
    Frames(51);
    // Falls inside the 96-frame wait of the scrape before it, so two waits overlap: counted from
    // that scrape they run out at 96 and 51 + 96 = 147 frames, and the 192 frames that follow
    // reach past both.
    Scrape();
    Frames(kScrapeFrames * 2);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(StageEnds(), 1);
    EXPECT_EQ(Scrapes(), 3) << "the second scrape was still heard";
}

TEST_F(StickerScrapperTest, CompleteEndsItAtOnceAndAnEndAlreadyAskedForDoesNothing) {
    Make(1, 1);
    Frames(2);
    Scrape();
    task->Complete();
    EXPECT_EQ(StageEnds(), 1);
    // Long enough for the wait begun by Scrape() to run out; it must not raise a second end.
    Frames(kScrapeFrames * 2);
    EXPECT_EQ(ends, 0);
    EXPECT_EQ(StageEnds(), 1);
    task->Complete();
    EXPECT_EQ(StageEnds(), 1);
}

TEST_F(StickerScrapperTest, WithoutStickersItEndsByItselfAfterTheScrapeTime) {
    Make(0, 0);
    // One frame for the start, then 95 of the wait, and the 96th ends it.
    Frames(1);
    EXPECT_EQ(StageEnds(), 0);
    Frames(kScrapeFrames - 1);
    EXPECT_EQ(ends, 0);
    Frames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(StageEnds(), 1);
    Frames(kScrapeFrames);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log.Count("no stickers or no hint rings"), 1);
}

TEST_F(StickerScrapperTest, AStickerWithoutARingIsStillOffered) {
    Make(3, 2);
    Frames(2);
    for (int k = 0; k < 2; ++k) {
        Scrape();
        Frames(kScrapeFrames);
    }
    Play({{"the third sticker, ringless", nullptr, 0, {0.0f, 0, {{"tap 2", true}, {"sticker 1", false}}}}});
    Scrape();
    Frames(kScrapeFrames);
    EXPECT_EQ(ends, 1);
}

TEST_F(StickerScrapperTest, ALaterStartKeepsTheScrapeCountAndTheRingsFollowDisplayHints) {
    StickerScrapper& stickers = Make(3, 3);
    Frames(2);
    Scrape();
    SwitchOffAndOn(stickers)();
    EXPECT_EQ(stickers.total, 3);
    // One sticker was scraped before the restart; the count stays at 1, so the next state is
    // Scrap2 and not Scrap1.
    EXPECT_EQ(stickers.sticker_count, 1);
    stickers.DisplayHints(true);
    EXPECT_EQ(animator->currentState(), "Scrap2");
    for (const auto& ring : stickers.stickersCirclers) EXPECT_TRUE(ring->activeSelf());
    stickers.GetStickersInfo();
    ASSERT_EQ(stickers.stickersTransforms.size(), 3u);
    EXPECT_EQ(stickers.stickersTransforms[0].get(), stickers.stickersCirclers[0].get());
}

}  // namespace
