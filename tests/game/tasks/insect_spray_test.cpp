/*
 * Runs an InsectSpray task in a simulated scene and checks, frame by frame, how touched insects
 * fall, are counted and end the task. The fixture builds the task with its bottle, and insects
 * added to it report their removal to checkForCompletion through an event. Some tests reach that
 * method by real contacts between colliders, others call it directly to test the counting and the
 * bottle's exit alone. Make() has to come before Insect(), which hangs its objects on the task.
 */
#include "game/tasks/global/insect_spray.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "engine/anim/animation.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/tasks/global/insect_info.hpp"
#include "tests/game/tasks/task_world.hpp"

namespace {

using engine::GameObject;
using engine::Ref;
using tasks_test::TaskWorld;
using tools_test::ExpectAt;

// Three different colour channels below an alpha of 1 let the fade test show that only the alpha
// changes, as in (1, 0.5, 0.25, 0.5) halfway.
constexpr engine::Color kBottleColour{1.0f, 0.5f, 0.25f, 1.0f};

class InsectSprayTest : public TaskWorld {
protected:
    // One fixed step a frame: a contact begins in the frame after the bottle
    // reaches an insect, so the beats below fall on exact frames.
    InsectSprayTest() { scene.clock().fixedDeltaTime = tools_test::kFrame; }

    // The probes named here are looked up by the rows of Play(). "starts 2" holds only while the
    // count is exactly 2, so an extra start would fail it as well as a missing one.
    InsectSpray& Make() {
        task = &AddTask<InsectSpray>("InsectSpray");
        GameObject& bottle = Part(task->gameObject(), "bottle");
        bottle.SetTag(InsectInfo::kSprayTag);
        bottle.transform().SetPosition({0, -3, 0});
        bottle.AddComponent<engine::SpriteRenderer>().SetColor(kBottleColour);
        Box(bottle, true);
        task->sprayBottle = &bottle;
        ProbeAt("bottle", bottle, 0, -3);
        task->sprayParticles = &Part(task->gameObject(), "particles", false);
        task->onStageStarted.AddAuthored([this] { ++starts; });
        Probe("starts 2", [this] { return starts == 2; });
        return *task;
    }

    // An insect at (x, y), counted on the task, probed as "<name> gone".
    GameObject& Insect(const std::string& name, float x, float y, bool withRenderer = true) {
        GameObject& insect = task->gameObject().CreateChild(name);
        insect.transform().SetPosition({x, y, 0});
        if (withRenderer) insect.AddComponent<engine::SpriteRenderer>();
        Box(insect, false);
        // Listening here stands in for the scene's wiring: without it an insect would fall and
        // vanish but the task would not count it.
        insect.AddComponent<InsectInfo>().OnInsectRemoved.AddAuthored(Ref<InsectSpray>(*task),
                                                                      &InsectSpray::checkForCompletion);
        // The probe keeps a Ref, which turns false once the object is destroyed; a plain reference
        // could not be asked that question.
        Probe(name + " gone", [ref = Ref<GameObject>(insect)] { return !ref; });
        return insect;
    }

    // Boxes are 0.4 wide, so two of them overlap when their centres are less than 0.4 apart on
    // both axes. Insects one unit apart are therefore touched one at a time.
    static void Box(GameObject& object, bool trigger) {
        auto& box = object.AddComponent<engine::BoxCollider2D>();
        box.SetSize({0.4f, 0.4f});
        box.SetTrigger(trigger);
    }

    // Counts Selection haptics only; other calls to the device and other kinds of haptic add
    // nothing.
    int Clicks() const {
        int n = 0;
        for (const auto& call : services.device.Calls())
            if (const auto* haptic = std::get_if<services::HapticPlayed>(&call))
                n += haptic->feedback == services::HapticFeedback::Selection ? 1 : 0;
        return n;
    }

    // The object must have a SpriteRenderer, so this is not for an insect made with withRenderer
    // false.
    static float Alpha(const GameObject& object) {
        return object.GetComponent<engine::SpriteRenderer>()->color().a;
    }

    InsectSpray* task = nullptr;
    int starts = 0;
};

// Frames from the input that brings the bottle over an insect until the
// insect is gone: the bottle moves in the first, the contact begins in the
// next, the fall takes 32 frames to t = 1, and the frame after removes it.
constexpr int kTouchToGone = 34;

TEST_F(InsectSprayTest, EachInsectTouchedFallsFadesAndCountsAndTheFourthEndsTheTask) {
    Make();
    // The reference is kept for the probes below, which the rows name only in the beat where the
    // insect is halfway down, before it is removed.
    GameObject& first = Insect("insect 1", -2, 2);
    auto& animation = first.AddComponent<engine::Animation>();
    animation.AddClip({"crawl", 1.0f, true, {}});
    Insect("insect 2", -1, 2);
    Insect("insect 3", 0, 2, false);  // no renderer: it falls unfaded
    Insect("insect 4", 1, 2);
    // Close enough to the fourth that the bottle touches both at once: it is
    // still falling when the fourth ends the task.
    Insect("insect 5", 1.2f, 2);
    // Halfway through the fall the insect is one unit below its start at y = 2 and its alpha is
    // 0.5. The position allows for rounding, while the alpha must match exactly.
    Probe("insect 1 at (-2, 1) half faded", [&first] {
        const engine::Vector3 p = first.transform().position();
        return std::abs(p.x + 2) < 1e-4f && std::abs(p.y - 1) < 1e-4f && Alpha(first) == 0.5f;
    });
    Probe("insect 1 animation off", [&animation] { return !animation.enabled(); });
    Probe("clicks 1", [this] { return Clicks() == 1; });
    Probe("clicks 3", [this] { return Clicks() == 3; });
    Probe("clicks 5", [this] { return Clicks() == 5; });
    // The fourth insect ends the task with the bottle at x = 1, and the slide adds 10, which gives
    // 11.
    Probe("bottle slid away",
          [this] { return std::abs(task->sprayBottle->transform().position().x - 11) < 1e-3f; });

    Play({
        {"switched on: started at enable and at the first update",
         nullptr,
         2,
         {0.0f, 0, {{"starts 2", true}, {"particles", false}}}},
        {"a press with play off moves nothing",
         [this] {
             // Play goes off before the finger goes down, so the press begins while the task may
             // not react. The next row turns play on without a new press and expects that same
             // press to move the bottle.
             level->isPlay = false;
             input().Press(ScreenOf(-2, 2));
         },
         3,
         {0.0f, 0, {{"bottle at (0, -3)", true}, {"particles", false}, {"insect 1 gone", false}}}},
        {"play back on during the press: the bottle goes to the finger and sprays",
         PlayOn(true),
         1,
         {0.0f, 0, {{"particles", true}}}},
        {"touched: the insect stops crawling, drops and fades",
         nullptr,
         16,
         {0.0f, 0, {{"insect 1 animation off", true}, {"insect 1 at (-2, 1) half faded", true}}}},
        {"touched again while it falls: still one insect",
         [this] { input().Move(ScreenOf(-2, 1)); },
         kTouchToGone - 18,
         {0.0f, 0, {{"insect 1 gone", false}, {"clicks 1", false}}}},
        {"it lands: removed and counted with one click",
         nullptr,
         1,
         {0.0f, 0, {{"insect 1 gone", true}, {"clicks 1", true}}}},
        {"the next two, one after the other: no end yet",
         [this] {
             // The second insect is played through its whole 34 frames inside the action, so the
             // frames of the row itself belong to the third. Moving on sooner would let the two
             // falls overlap.
             input().Move(ScreenOf(-1, 2));
             Frames(kTouchToGone);
             input().Move(ScreenOf(0, 2));
         },
         kTouchToGone,
         {0.0f, 0, {{"insect 2 gone", true}, {"insect 3 gone", true}, {"clicks 3", true}}}},
        {"the fourth, with the fifth beside it: one end, and the bottle leaves",
         MoveTo(1, 2),
         kTouchToGone,
         {0.0f,
          1,
          {{"insect 4 gone", true}, {"insect 5 gone", true}, {"clicks 5", true}, {"particles", false}}}},
        {"the bottle no longer follows; it slides off and is switched off",
         MoveTo(-1, -1),
         40,
         {0.0f, 1, {{"bottle", false}, {"bottle slid away", true}, {"particles", false}}}},
    });
}

// Calls checkForCompletion directly, with no insects in the scene, so the count and the slide are
// tested without contacts or falls.
TEST_F(InsectSprayTest, TheBottleSlidesTenUnitsRightAsItFadesOverHalfASecondOncePerStart) {
    Make();
    Frames(2);
    for (int insect = 1; insect <= 3; ++insect) task->checkForCompletion();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Clicks(), 3);

    task->checkForCompletion();
    EXPECT_EQ(completions, 1);
    GameObject& bottle = *task->sprayBottle;
    // The slide has already taken one step when the call returns: 1 + 15 frames of 1/64 s make
    // 0.25 s, half of the 0.5 s, hence x = 5 and alpha 0.5.
    Frames(15);  // with the frame of the end, 0.25 s
    ExpectAt(bottle.transform().position(), {5, -3, 0});
    EXPECT_EQ(bottle.GetComponent<engine::SpriteRenderer>()->color(), kBottleColour.WithAlpha(0.5f));
    // Now 32 steps, or 0.5 s, have passed: the bottle has reached x = 10 but is still on, and it
    // takes one more frame to switch it off.
    Frames(16);
    ExpectAt(bottle.transform().position(), {10, -3, 0});
    EXPECT_TRUE(bottle.activeSelf());
    Frames(1);
    EXPECT_FALSE(bottle.activeSelf()) << "off on the first frame that begins 0.5 s in";

    // A fifth insect after the end: counted and felt, but nothing more ends.
    task->checkForCompletion();
    // Asking for the next task after the end must neither complete it again nor move the bottle,
    // so 40 frames, longer than a whole slide, are left for either to show.
    task->LoadNextTask();
    Frames(40);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Clicks(), 4 + 1);
    EXPECT_EQ(task->InsectCount, 5);
    ExpectAt(bottle.transform().position(), {10, -3, 0});

    // A new start may end again.
    task->StartTask(nullptr);
    // The count stood at 5 before this start, and four more calls are enough for a second end.
    for (int insect = 1; insect <= 4; ++insect) task->checkForCompletion();
    EXPECT_EQ(completions, 2);
}

TEST_F(InsectSprayTest, OnlyTheTaggedSprayKnocksInsectsDownAndNoVibrationManagerIsNeeded) {
    Make();
    Insect("insect", 2, 2);
    GameObject& hand = scene.CreateObject("hand");
    Box(hand, true);
    hand.transform().SetPosition({2, 2, 0});
    // With the manager gone the insect must still fall and be counted; the only difference is that
    // no click reaches the device, which is why Clicks() is 0 at the end.
    engine::DestroyImmediate(VibrateManager::Instance()->gameObject());
    Frames(10);
    EXPECT_FALSE(probes["insect gone"]()) << "an untagged contact";

    hand.SetTag(InsectInfo::kSprayTag);
    // The hand already overlaps the insect, and a new tag alone begins no contact. Switching the
    // object off and on makes the contact begin again, this time with the tag.
    hand.SetActive(false);
    hand.SetActive(true);
    Frames(kTouchToGone);
    EXPECT_TRUE(probes["insect gone"]());
    EXPECT_EQ(task->InsectCount, 1);
    EXPECT_EQ(Clicks(), 0);
    // One insect was counted by contact, so these three calls bring the count to four.
    for (int insect = 2; insect <= 4; ++insect) task->checkForCompletion();
    EXPECT_EQ(completions, 1);
}

}  // namespace
