/*
 * Checks tools that act on targets near their tip, and the straw that gathers dropped targets, by
 * stepping a scene in frames of 1/64 s. The base fixture builds a tool with a child tip, or a
 * target at a point, and turns raised hooks into text lines with the time, so order and timing can
 * be compared together. The straw and fading fixtures add a ready straw or fading tool on top.
 * Fields, hooks and lists are filled in before the frames that use them, and time moves only
 * through those frames, so frame counts stand for exact durations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animation.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/tools/new_tool_fade.hpp"
#include "game/tools/new_tool_trigger.hpp"
#include "game/tools/new_trigger.hpp"
#include "game/tools/new_trigger_fade.hpp"
#include "game/tools/straw.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

using engine::GameObject;
using engine::Vector3;
using tools_test::ExpectAt;

// Tips are moved by hand here; the tools' own drag is another component's.
class TipToolsTest : public tools_test::ToolWorld {
protected:
    // The tip starts at the tool's own origin. `tip` keeps only the one made last, so a test with
    // several tools cannot move the earlier tips through it.
    template <class Tool>
    Tool& MakeTool(const std::string& name) {
        auto& object = scene.CreateObject(name);
        tip = &object.CreateChild("tip");
        auto& tool = object.AddComponent<Tool>();
        tool.pos = tip;
        return tool;
    }

    template <class Target>
    Target& MakeTarget(const std::string& name, Vector3 at) {
        auto& object = scene.CreateObject(name);
        object.transform().SetPosition(at);
        return object.AddComponent<Target>();
    }

    // All hooks write to one list, so the order between a target's hook and its tool's hook can be
    // checked as well as the times.
    void Note(engine::Hook<>& hook, const std::string& what) {
        hook.AddAuthored([this, what] { events.push_back(what + "@" + Now()); });
    }

    static std::string Now() {
        char text[16];
        // Three decimals are kept: frame 34 is 34/64 = 0.53125 s and reads 0.531.
        std::snprintf(text, sizeof text, "%.3f", engine::Time::timeAsDouble());
        return text;
    }

    GameObject* tip = nullptr;
    std::vector<std::string> events;
};

TEST_F(TipToolsTest, TargetsInReachAreTakenOneAtATimeHalfASecondApart) {
    auto& tool = MakeTool<NewToolTrigger>("grabber");
    tool.autoHide = false;
    Note(tool.OnTrigger, "tool");
    // The three targets share one spot within reach, so only the cooldown keeps the takes apart
    // and only the list order decides who goes first.
    for (const char* name : {"a", "b", "c"}) {
        auto& target = MakeTarget<NewTrigger>(name, {0.05f, 0, 0});
        Note(target.OnTrigger, name);
        tool.listTrigger.push_back(&target);
    }
    Frames(1);  // first update at 1/64 s: the cooldown runs from there
    // 0.5 s is 32 frames. Counted from frame 1, frame 33 is exactly level and frame 34 is the
    // first past it; the later takes follow 33 frames apart, at frames 67 and 100. Frame 100 is
    // 1.5625 s, which prints as 1.562.
    Frames(110);
    // Ready strictly after 0.5 s past 1/64, then every 0.5 s after each take.
    EXPECT_EQ(events, (std::vector<std::string>{"a@0.531", "tool@0.531", "b@1.047", "tool@1.047", "c@1.562",
                                                "tool@1.562"}));
    // With `move` the tool jumps onto the target it takes.
    ExpectAt(tool.transform().position(), {0.05f, 0, 0});
    EXPECT_TRUE(tool.listTrigger.empty());
}

// Three of the targets stand right on the tip, so each is passed over for one reason alone: not
// active, object switched off, or destroyed. The fourth is active but 0.2 away, which is out of
// reach.
TEST_F(TipToolsTest, OnlyActiveTargetsWithinReachAreTakenAndDestroyedOnesDropOff) {
    auto& tool = MakeTool<NewToolTrigger>("grabber");
    tool.autoHide = false;
    tool.move = false;
    auto& far = MakeTarget<NewTrigger>("far", {0.2f, 0, 0});
    auto& asleep = MakeTarget<NewTrigger>("asleep", {0, 0, 0});
    asleep.isActive = false;
    auto& hidden = MakeTarget<NewTrigger>("hidden", {0, 0, 0});
    hidden.gameObject().SetActive(false);
    auto& gone = MakeTarget<NewTrigger>("gone", {0, 0, 0});
    for (NewTrigger* t : {&far, &asleep, &hidden, &gone}) {
        Note(t->OnTrigger, t->gameObject().name());
        tool.listTrigger.push_back(t);
    }
    // Destroyed while still listed. The tool drops this entry, but keeps the ones it merely cannot
    // take now, which leaves 3 of 4.
    engine::DestroyImmediate(gone.gameObject());
    Frames(80);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(tool.listTrigger.size(), 3u);
    ExpectAt(tool.transform().position(), {0, 0, 0});
    // 80 frames are 1.25 s, so the cooldown is long over and the target is taken within two frames
    // of becoming active.
    asleep.SetActive();
    Frames(2);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].substr(0, 7), "asleep@");
}

TEST_F(TipToolsTest, ToolsWithoutATipDoNothingAtAll) {
    auto& grabber = MakeTool<NewToolTrigger>("grabber");
    grabber.pos = nullptr;
    auto& target = MakeTarget<NewTrigger>("near", {0, 0, 0});
    Note(target.OnTrigger, "taken");
    grabber.listTrigger.push_back(&target);
    // This one has no targets either. With a tip it would switch itself off on its first update,
    // so staying on shows that a missing tip counts before an empty list.
    auto& empty = MakeTool<NewToolTrigger>("empty");
    empty.pos = nullptr;
    auto& cloth = MakeTool<NewToolFade>("cloth");
    cloth.pos = nullptr;
    Note(cloth.InPoint, "in");
    Note(cloth.OutPoint, "out");
    Frames(200);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(empty.enabled());
    EXPECT_TRUE(empty.gameObject().activeSelf());
}

TEST_F(TipToolsTest, AnEmptyListStopsTheToolAndHidesItLaterWhenAsked) {
    for (bool autoHide : {true, false}) {
        SCOPED_TRACE(autoHide ? "autoHide" : "kept");
        // Both passes share the scene and the event list, so each starts with no events and ends
        // by destroying its tool.
        events.clear();
        auto& tool = MakeTool<NewToolTrigger>("grabber");
        tool.autoHide = autoHide;
        Note(tool.OnDone, "done");
        Frames(1);
        EXPECT_FALSE(tool.enabled());
        // This reaches frame 96, which is 95/64 = 1.484 s after the first; the single frame below
        // makes it 1.5 s, and the tool hides then. The hide still comes although the component was
        // switched off at once.
        Frames(95);  // 1.5 s after the first frame
        EXPECT_TRUE(tool.gameObject().activeSelf());
        Frames(1);
        EXPECT_EQ(tool.gameObject().activeSelf(), !autoHide);
        EXPECT_EQ(events.size(), autoHide ? 1u : 0u);
        engine::DestroyImmediate(tool.gameObject());
    }
}

TEST_F(TipToolsTest, ADroppedTargetFallsAndGoesToItsStraw) {
    auto& mouth = scene.CreateObject("straw");
    auto& drain = mouth.AddComponent<straw>();
    drain.count = 1;
    auto& target = MakeTarget<NewTrigger>("trash", {1, 3, 0});
    target.straw = &drain;
    // The drop takes the target 2 units down, from y 3 to 1, within the 64 frames; sideways it may
    // end up to 1.5 away.
    target.ShowDrop(2);
    Frames(64);
    EXPECT_NEAR(target.transform().position().y, 1, 1e-4f);
    EXPECT_NEAR(target.transform().position().x, 1, 1.5f);
    // The item still waits in the list although `count` is 1: one item is not enough to start the
    // swallowing.
    EXPECT_EQ(drain.newTriggers.size(), 1u);
}

TEST_F(TipToolsTest, AnimationsPlayWhenThereAreAndOnlyTheToolsMissThemAloud) {
    auto& target = MakeTarget<NewTrigger>("trash", {0, 0, 0});
    auto& tool = MakeTool<NewToolTrigger>("grabber");
    target.AnimPlay();
    target.AnimPlay("shake");
    EXPECT_TRUE(log.Entries().empty());
    tool.AnimPlay();
    EXPECT_EQ(log.Count("\"grabber\": no animation to play"), 1);
    auto& animation = target.gameObject().AddComponent<engine::Animation>();
    // Kept from starting by itself, so a clip that plays below can only come from AnimPlay.
    animation.SetPlayAutomatically(false);
    animation.AddClip({"wiggle", 1.0f});
    animation.AddClip({"shake", 1.0f});
    target.AnimPlay("shake");
    EXPECT_TRUE(animation.IsPlaying("shake"));
    // Without a name the call plays `wiggle`, the first clip added, even though `shake` was asked
    // for last.
    target.AnimPlay();
    EXPECT_TRUE(animation.IsPlaying("wiggle"));
}

// --- The straw -------------------------------------------------------------------

class StrawTest : public TipToolsTest {
protected:
    StrawTest() {
        auto& object = scene.CreateObject("straw");
        drain = &object.AddComponent<straw>();
        drain->count = 4;
        drain->head = &object.CreateChild("head");
        // Items start at the origin, the mouth is at y 2 and the end at y 5, so an item's position
        // tells how far it has come.
        drain->head->transform().SetPosition({0, 2, 0});
        drain->end = &object.CreateChild("end");
        drain->end->transform().SetPosition({0, 5, 0});
        Note(drain->Done, "Done");
    }

    std::vector<NewTrigger*> Items(int n) {
        std::vector<NewTrigger*> items;
        for (int i = 0; i < n; ++i)
            items.push_back(&MakeTarget<NewTrigger>("item " + std::to_string(i), {0, 0, 0}));
        return items;
    }

    // The prefix picks both kinds of entry: `Done` with the count left after an item, and the bare
    // `Done` that closes the run. Other log entries are left out.
    std::vector<std::string> DoneLines() const {
        std::vector<std::string> out;
        for (const auto& entry : log.Entries())
            if (entry.text.rfind("Done", 0) == 0) out.push_back(entry.text);
        return out;
    }

    straw* drain = nullptr;
};

TEST_F(StrawTest, TheFourthItemStartsSwallowingAllFourAFifthOfASecondApart) {
    std::vector<NewTrigger*> items = Items(4);
    for (int i = 0; i < 3; ++i) drain->AddList(*items[i]);
    Frames(100);
    EXPECT_TRUE(DoneLines().empty());
    ExpectAt(items[0]->transform().position(), {0, 0, 0});
    const double start = engine::Time::timeAsDouble();
    drain->AddList(*items[3]);
    // The whole group leaves the list as soon as the fourth item is added, before a frame has run.
    EXPECT_TRUE(drain->newTriggers.empty());
    Frames(48);  // 0.75 s: the first reaches the mouth
    EXPECT_EQ(DoneLines(), (std::vector<std::string>{"Done3"}));
    // 0.2 s is 12.8 frames, so each item needs 13 whole ones. With the 48 before, that is 87
    // frames or 1.36 s, and the tolerance of 0.02 below covers this rounding up.
    Frames(13 * 3);  // about 0.2 s each for the others
    EXPECT_EQ(DoneLines(), (std::vector<std::string>{"Done3", "Done2", "Done1", "Done0", "Done"}));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(std::stod(events[0].substr(5)) - start, 0.75 + 0.6, 0.02);
    // An item is counted at the mouth, so the last one still needs time to travel on to the end.
    Frames(40);
    for (NewTrigger* item : items) ExpectAt(item->transform().position(), {0, 5, 0});
}

// Nine items make two groups of four and one left over. The count falls by one per swallowed item:
// 3, 2, 1, 0, then -1 to -4. Done is raised whenever the count is at 0 or below, which is once in
// the first group and four times in the second.
TEST_F(StrawTest, PastItsCountEveryItemRaisesDoneAgainAndLeftoversWait) {
    std::vector<NewTrigger*> items = Items(9);
    for (NewTrigger* item : items) drain->AddList(*item);
    Frames(200);
    EXPECT_EQ(events.size(), 5u);  // the fourth item, then each of the second group
    EXPECT_EQ(drain->count, -4);
    EXPECT_EQ(drain->newTriggers.size(), 1u);
    ExpectAt(items[8]->transform().position(), {0, 0, 0});
}

TEST_F(StrawTest, AnItemDestroyedBeforeOrOnItsWayStillCounts) {
    std::vector<NewTrigger*> items = Items(4);
    for (NewTrigger* item : items) drain->AddList(*item);
    engine::DestroyImmediate(items[3]->gameObject());  // before its turn
    // 20 frames are 0.31 s, short of the 0.75 s the first item needs to reach the mouth.
    Frames(20);
    engine::DestroyImmediate(items[0]->gameObject());  // on its way to the mouth
    Frames(120);
    // The same lines as with four living items: if a destroyed one were skipped, the count would
    // stop above 0 and Done would not come.
    EXPECT_EQ(DoneLines(), (std::vector<std::string>{"Done3", "Done2", "Done1", "Done0", "Done"}));
    EXPECT_EQ(events.size(), 1u);
}

TEST_F(StrawTest, WithoutAMouthItemsGoStraightToTheEndAndStillCount) {
    drain->head = nullptr;
    std::vector<NewTrigger*> items = Items(4);
    for (NewTrigger* item : items) drain->AddList(*item);
    Frames(200);
    EXPECT_EQ(events.size(), 1u);
    ExpectAt(items[0]->transform().position(), {0, 5, 0});
    // One log entry stands for the whole group, not one for each item.
    EXPECT_EQ(log.Count("straw on \"straw\": no head; items go to what there is"), 1);
}

// --- Fading ------------------------------------------------------------------------

class FadeTest : public TipToolsTest {
protected:
    FadeTest() {
        tool = &MakeTool<NewToolFade>("cloth");
        Note(tool->InPoint, "in");
        Note(tool->OutPoint, "out");
    }

    NewTriggerFade& Smudge(Vector3 at, float time, bool withSprite = true) {
        auto& object = scene.CreateObject("smudge");
        // Built while switched off, so the target first becomes active with its sprite, time and
        // hook in place.
        object.SetActive(false);
        object.transform().SetPosition(at);
        if (withSprite)
            object.AddComponent<engine::SpriteRenderer>().SetSprite(
                engine::Sprite::Create("s", {0, 0, 10, 10}));
        auto& smudge = object.AddComponent<NewTriggerFade>();
        smudge.time = time;
        smudge.OnFadeDone.AddAuthored([this] { ++fadedOut; });
        object.SetActive(true);
        tool->listTrigger.push_back(&smudge);
        return smudge;
    }

    // Needs a smudge that was made with a sprite.
    float Alpha(const NewTriggerFade& smudge) const { return smudge.sprite->color().a; }

    int Count(const std::string& prefix) const {
        int n = 0;
        // The match must be at the start and include the `@`, so a prefix counts only as a whole
        // name; each match adds 1.
        for (const std::string& e : events) n += e.rfind(prefix + "@", 0) == 0;
        return n;
    }

    NewToolFade* tool = nullptr;
    int fadedOut = 0;
};

TEST_F(FadeTest, ContactTimeFadesTheTargetOutOverItsTimeInAnyNumberOfContacts) {
    NewTriggerFade& smudge = Smudge({0, 0, 0}, 1.5f);
    Frames(64);  // 1 s in reach
    tip->transform().SetPosition({3, 0, 0});
    Frames(3);
    // 1 s of contact leaves 0.5 s of the 1.5 s, and alpha is the share that is left: 0.5 / 1.5 =
    // 1/3. The three frames out of reach cost nothing.
    EXPECT_NEAR(Alpha(smudge), 1.0f / 3, 1e-3f);
    EXPECT_EQ(Count("in"), 64);
    EXPECT_EQ(Count("out"), 3);
    tip->transform().SetPosition({0.05f, 0, 0});
    Frames(32);  // 0.5 s more: exactly used up, not yet past
    // 1.5 and 1/64 are exact in binary, so 64 + 32 contact frames bring the rest to exactly 0. The
    // fade ends only once the rest falls below 0, one frame later.
    EXPECT_EQ(smudge.t, 0.0f);
    EXPECT_EQ(fadedOut, 0);
    Frames(1);
    EXPECT_EQ(fadedOut, 1);
    EXPECT_FALSE(smudge.isActive);
    Frames(5);
    EXPECT_EQ(fadedOut, 1);
    EXPECT_EQ(Alpha(smudge), 0.0f);
    EXPECT_EQ(Count("out"), 3 + 5);  // a faded target is no longer touched
}

// With no time to use up, the first contact ends the fade; the two frames after it must not raise
// the hook again.
TEST_F(FadeTest, ANonPositiveTimeFadesOutOnTheFirstContactFrame) {
    for (float time : {0.0f, -1.0f}) {
        SCOPED_TRACE(time);
        fadedOut = 0;
        NewTriggerFade& smudge = Smudge({0, 0, 0}, time);
        Frames(3);
        EXPECT_EQ(fadedOut, 1);
        EXPECT_EQ(Alpha(smudge), 0.0f);
        engine::DestroyImmediate(smudge.gameObject());
    }
}

TEST_F(FadeTest, WithoutASpriteTheCountdownStillEndsInOnFadeDone) {
    NewTriggerFade& smudge = Smudge({0, 0, 0}, 0.25f, false);
    // 16 frames use up the 0.25 s exactly and the 17th goes past it.
    Frames(17);
    EXPECT_EQ(fadedOut, 1);
    EXPECT_FALSE(smudge.sprite);
}

// OutPoint is raised for each frame out of reach, not just on leaving, so a tool that never
// touched anything raises it too.
TEST_F(FadeTest, AwayFromEveryTargetEveryFrameIsOutPoint) {
    Smudge({2, 0, 0}, 1.5f);
    Frames(10);
    EXPECT_EQ(Count("out"), 10);
    EXPECT_EQ(Count("in"), 0);
}

}  // namespace
