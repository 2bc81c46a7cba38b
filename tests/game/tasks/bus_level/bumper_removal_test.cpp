/*
 * Checks a part-swapping task in two ways: what a start shows and hides, and what a single step
 * plays and which camera view it leads to. The steps run as a table, one freshly built task per
 * row, and the scene's audio log tells which clip was played, from which source and as what kind
 * of play. A start has to run before a step, since the views are counted from view 0.
 */
#include "game/tasks/bus_level/bumper_removal.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/tasks/hammer_task_world.hpp"

namespace {

using Quillon::Velvane::BusLevel::BumperRemoval;

class BusBumperRemovalTest : public tasks_test::FeedbackTaskWorld {
protected:
    // The task over three views with its swap clips and their source, its
    // parts shown the other way round from how a start leaves them.
    BumperRemoval& Make(bool withHeadlight) {
        BumperRemoval& made = AddTask<BumperRemoval>("BumperRemoval");
        engine::GameObject& object = made.gameObject();
        made.bumperOld = &Part(object, "old bumper", false);
        made.oldGrill = &Part(object, "old grill", false);
        made.bumperNew = &Part(object, "new bumper");
        made.grillNew = &Part(object, "new grill");
        // Left unset when not asked for; PlaceLights() then plays no clip but still moves the view
        // on.
        if (withHeadlight) made.headlightNew = &Part(object, "new headlight");
        // The child's name matters: the audio log reports a play by it, and the steps test
        // compares it with "sfx".
        auto& source = object.CreateChild("sfx").AddComponent<engine::AudioSource>();
        made.breakingBonetSfx = &source;
        made.bumperPlace = engine::AudioClip::Create("bumper place", 0.4f);
        made.grilPlace = engine::AudioClip::Create("grill place", 0.4f);
        made.windScreenClip = engine::AudioClip::Create("windscreen", 0.4f);
        made.tapesOut = engine::AudioClip::Create("tapes out", 0.4f);
        Views(made, 3);
        return made;
    }
};

TEST_F(BusBumperRemovalTest, AStartShowsTheOldPartsAndTheFirstView) {
    Make(true);
    Frames(2);
    // Zero frames, since the start has already run in the two frames above.
    Play({{"started",
           nullptr,
           0,
           {0.0f,
            0,
            {{"old bumper", true},
             {"old grill", true},
             {"new bumper", false},
             {"new grill", false},
             {"new headlight", false},
             {"view 0", true}}}}});
}

TEST_F(BusBumperRemovalTest, EachStepPlaysItsClipOnTheTasksSourceAndMovesOneView) {
    struct Case {
        std::string name;
        bool withHeadlight;
        std::function<void(BumperRemoval&)> step;
        std::string clip;  // empty: none
    };
    // AdjustBumper(false) and ReplaceGrill() are expected to share the grill clip, and an empty
    // clip name means the log must stay empty.
    const std::vector<Case> cases = {
        {"the bumper", true, [](BumperRemoval& t) { t.AdjustBumper(true); }, "bumper place"},
        {"not the bumper: the grill", true, [](BumperRemoval& t) { t.AdjustBumper(false); }, "grill place"},
        {"the grill", true, [](BumperRemoval& t) { t.ReplaceGrill(); }, "grill place"},
        {"the lights", true, [](BumperRemoval& t) { t.PlaceLights(); }, "windscreen"},
        {"the lights without a new headlight", false, [](BumperRemoval& t) { t.PlaceLights(); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewStage();
        // The plays are counted from here, so a row sees just its own.
        engine::AudioLog::Of(scene).Clear();
        BumperRemoval& task = Make(c.withHeadlight);
        Frames(2);
        c.step(task);
        EXPECT_EQ(task.currentViewID, 1);
        const auto& plays = engine::AudioLog::Of(scene).plays();
        // Asserted rather than expected, because the first play is read below.
        ASSERT_EQ(plays.size(), c.clip.empty() ? 0u : 1u);
        if (c.clip.empty()) continue;
        EXPECT_EQ(plays[0].clip, c.clip);
        EXPECT_EQ(plays[0].source, "sfx");
        EXPECT_EQ(plays[0].kind, engine::AudioPlay::Kind::OneShot);
    }
}

}  // namespace
