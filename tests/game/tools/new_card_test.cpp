/*
 * Checks how NewCard ties a scratch mask to a tool, counts progress into chimes and announces its
 * completion. The fixture builds one tool with a tip and any number of cards, whose completions
 * are collected by name. Some tests raise the mask's progressChanged by hand to feed exact values,
 * others scrub the tip over a card so that the whole path from tool to mask to card runs. A card
 * finishes its set-up in the first frame after it is switched on, so tests step a frame before
 * they use it.
 */
#include "game/tools/new_card.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_log.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/tools/new_tool_draw.hpp"
#include "tests/game/tools/sound_world.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

using engine::ScratchMode;
using engine::Vector3;

// One-unit cards (100 x 100 sprite pixels) worked by one tool tip.
class NewCardTest : public tools_test::ToolWorld {
protected:
    // The audio manager comes first so that the chimes of later cards have something to play
    // through and be logged by.
    NewCardTest() {
        tools_test::AddAudioManager(scene, true);
        auto& object = scene.CreateObject("sponge");
        tip = &object.CreateChild("tip");
        tool = &object.AddComponent<NewToolDraw>();
        tool->pos = tip;
    }

    NewCard& Card(const std::string& name, ScratchMode mode, Vector3 at = {0, 0, 0}, bool active = true) {
        auto& object = scene.CreateObject(name);
        // Off until every field is set, so that the card wakes with its mask, tool and listener in
        // place.
        object.SetActive(false);
        object.transform().SetPosition(at);
        object.AddComponent<engine::SpriteRenderer>().SetSprite(
            engine::Sprite::Create(name, {0, 0, 100, 100}, 100));
        auto& mask = object.AddComponent<engine::ScratchMask>();
        mask.SetMode(mode);
        mask.SetBrushRadius(30);
        // The mask must not react to the pointer itself; the tool tip is the one thing meant to
        // scratch it.
        mask.SetInputEnabled(false);
        auto& card = object.AddComponent<NewCard>();
        card.tool = tool;
        card.isActive = active;
        card.audioScratch = engine::AudioClip::Create("chime", 0.2f);
        // The name is captured by value because the listener outlives this call.
        card.OnComplete.AddAuthored([this, name] { completed.push_back(name); });
        object.SetActive(true);
        return card;
    }

    static engine::ScratchMask& Mask(NewCard& card) { return *card.GetComponent<engine::ScratchMask>(); }

    // Counts by clip name, so other sounds in the log do not disturb the result.
    int Chimes() {
        int n = 0;
        for (const engine::AudioPlay& play : engine::AudioLog::Of(scene).plays()) n += play.clip == "chime";
        return n;
    }

    // The tip drawn over the card at `centre` row by row, a point a frame.
    void Scrub(Vector3 centre) {
        // The brush reaches 0.3 units, so rows at most 0.3 apart overlap, and x runs 0.1 past both
        // edges to take in the corners.
        for (float y : {-0.35f, -0.05f, 0.25f, 0.4f})
            for (float x = -0.6f; x <= 0.6f; x += 0.1f) {
                tip->transform().SetPosition(centre + Vector3(x, y, 0));
                Frames(1);
            }
    }

    engine::GameObject* tip = nullptr;
    NewToolDraw* tool = nullptr;
    std::vector<std::string> completed;
};

TEST_F(NewCardTest, AnEraseCardChimesEveryFourTenthsAndIsDoneAtNinetyPercent) {
    NewCard& card = Card("dash", ScratchMode::Erase);
    engine::ScratchMask& mask = Mask(card);
    Frames(1);  // comes alive
    EXPECT_EQ(tool->scratchCardManager.get(), &mask);
    EXPECT_EQ(card.GetComponent<engine::SpriteRenderer>()->material(), mask.surfaceMaterial());
    // The raised values are totals, not steps. The count starts at 0.35, so 0.03 makes 0.38, and
    // the growth from 0.03 to 0.06 makes 0.41, which passes 0.4, chimes and sets the count back to
    // 0.
    mask.progressChanged.Raise(0.03f);
    EXPECT_EQ(Chimes(), 0);  // 0.38 so far
    mask.progressChanged.Raise(0.06f);
    EXPECT_EQ(Chimes(), 1);  // 0.41
    EXPECT_EQ(card.valueScratch, 0.0f);
    EXPECT_EQ(log.Count("OnScratchProgress dash"), 2);
    mask.progressChanged.Raise(0.9f);
    EXPECT_EQ(completed, (std::vector<std::string>{"dash"}));
    EXPECT_FALSE(card.enabled());
    EXPECT_FALSE(card.gameObject().activeSelf());
    EXPECT_EQ(mask.progress(), 1.0f);  // shown finished
    // A finished card must ignore late progress, or it would announce itself twice.
    mask.progressChanged.Raise(0.95f);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(NewCardTest, ARestoreCardStartsFilledAndIsDoneWithATenthLeftStillShown) {
    NewCard& card = Card("paint", ScratchMode::Restore);
    engine::ScratchMask& mask = Mask(card);
    // Scaled to nothing until its first frame, so the player does not see the surface before it is
    // filled away.
    EXPECT_EQ(card.transform().localScale(), Vector3(0, 0, 0));
    EXPECT_EQ(card.pro, 1.0f);
    Frames(1);
    EXPECT_EQ(card.transform().localScale(), Vector3(1, 1, 1));
    EXPECT_EQ(mask.progress(), 1.0f);
    // Progress falls in this mode: from 1 down to 0.5 counts as 0.5 of work.
    mask.progressChanged.Raise(0.5f);
    EXPECT_EQ(Chimes(), 1);  // 0.35 + 0.5
    // A tenth left is the mirror of nine tenths erased. Unlike the erase card, this one stays on
    // show, as the picture painted back is the result.
    mask.progressChanged.Raise(0.1f);
    EXPECT_EQ(completed, (std::vector<std::string>{"paint"}));
    EXPECT_TRUE(card.gameObject().activeSelf());
    EXPECT_EQ(mask.progress(), 0.0f);
}

TEST_F(NewCardTest, OneToolWorksTheCardsInTurnAsEachBecomesActive) {
    NewCard& first = Card("first", ScratchMode::Erase, {0, 0, 0});
    NewCard& second = Card("second", ScratchMode::Erase, {2, 0, 0}, false);
    // Chains the cards: finishing the first calls SetActiveCard(true) on the second.
    first.OnComplete.AddAuthored(engine::Ref<NewCard>(second), &NewCard::SetActiveCard, true);
    // Above both cards, so nothing is scratched while they come alive.
    tip->transform().SetPosition({0, 3, 0});
    Frames(1);
    EXPECT_EQ(tool->scratchCardManager.get(), &Mask(first));
    EXPECT_EQ(Mask(second).progress(), 1.0f);  // shown finished while it waits
    EXPECT_EQ(second.GetComponent<engine::SpriteRenderer>()->material().shaderName(), "UI/Default");
    Scrub({2, 0, 0});  // over the waiting card: nothing
    EXPECT_EQ(Mask(second).progress(), 1.0f);
    Scrub({0, 0, 0});
    // The checks below need the handover to have happened, so the test ends here if the first card
    // did not finish.
    ASSERT_EQ(completed, (std::vector<std::string>{"first"}));
    EXPECT_EQ(tool->scratchCardManager.get(), &Mask(second));
    // The waiting card stood at 1, which is past the completion mark. It has to be cleared without
    // hearing that value as its own work.
    EXPECT_EQ(Mask(second).progress(), 0.0f);
    EXPECT_TRUE(second.enabled());  // its own set-up did not finish it
    Scrub({2, 0, 0});
    EXPECT_EQ(completed, (std::vector<std::string>{"first", "second"}));
}

TEST_F(NewCardTest, ARestoreCardMadeActiveLaterIsNotFinishedByItsOwnSetUp) {
    NewCard& card = Card("later", ScratchMode::Restore, {0, 0, 0}, false);
    Frames(1);
    EXPECT_EQ(Mask(card).progress(), 0.0f);  // shown finished: all painted back
    card.SetActiveCard(true);
    // Activation jumps from 0 to 1. Neither end of that jump may count as work, hence no
    // completion and no chime below.
    EXPECT_EQ(Mask(card).progress(), 1.0f);
    EXPECT_TRUE(completed.empty());
    EXPECT_EQ(Chimes(), 0);
    Mask(card).progressChanged.Raise(0.05f);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(NewCardTest, SwitchedOffAndOnBeforeItComesAliveItListensOnce) {
    NewCard& card = Card("dash", ScratchMode::Erase);
    // Switched off and on before its first frame, when a careless start could subscribe twice. A
    // second listener would show as a second log line.
    card.SetEnabled(false);
    card.SetEnabled(true);
    Frames(1);
    card.SetEnabled(false);
    Frames(2);  // a pending start dropped by the switch-off stays dropped
    card.SetEnabled(true);
    Frames(1);
    Mask(card).progressChanged.Raise(0.06f);
    EXPECT_EQ(log.Count("OnScratchProgress dash"), 1);
    Mask(card).progressChanged.Raise(0.9f);
    EXPECT_EQ(completed.size(), 1u);
}

TEST_F(NewCardTest, WithoutAMaskTheCardDoesNothingAndWithoutAToolNothingScratchesIt) {
    auto& bare = scene.CreateObject("bare").AddComponent<NewCard>();
    Frames(1);
    EXPECT_EQ(log.Count("NewCard on \"bare\": no scratch mask; the card does nothing"), 1);
    EXPECT_FALSE(bare.scratchCardManager);
    NewCard& loose = Card("loose", ScratchMode::Erase);
    // Taken away before the first frame, which is when the card looks for its tool.
    loose.tool = nullptr;
    Frames(1);
    EXPECT_EQ(log.Count("NewCard on \"loose\": no tool; nothing scratches it"), 1);
    EXPECT_EQ(Mask(loose).progress(), 0.0f);  // still set up for work
}

}  // namespace
