// Trash cleared off the car one marked item at a time, each thrown off with a
// zoom and a glide, and the task's end after the last report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_log.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "game/tasks/level2/trash.hpp"
#include "game/tasks/level2/trash_removal.hpp"
#include "tests/game/tasks/task_world.hpp"

namespace {

namespace Level2 = Quillon::Velvane::Level2;
using engine::Vector3;
using tasks_test::TaskWorld;
using tools_test::kFrame;

// 1.15 s, rounded up to whole frames.
constexpr int kReportFrames = 74;

// Items are offered in the order of the Item() calls, since each call appends to the task's list.
// The tests watch rings and the panel by probe name and the task's end through completions.
class TrashTest : public TaskWorld {
protected:
    // The trash task first on the stage, with a panel ("panel").
    Level2::TrashRemoval& MakeTask() {
        Level2::TrashRemoval& task = AddTask<Level2::TrashRemoval>("trash");
        task.displayPanel = true;
        task.trashPanel = &Part(task.gameObject(), "panel", false);
        return task;
    }

    // A one-unit item at (x, 0) with its ring ("ring <name>"), reporting to the task.
    Level2::Trash& Item(Level2::TrashRemoval& task, const std::string& name, float x, bool collider = true) {
        auto& object = task.gameObject().CreateChild(name);
        object.transform().SetPosition({x, 0, 0});
        // One unit wide means half a unit to each side, so items at -2, 0 and 2 cover -2.5 to
        // -1.5, -0.5 to 0.5 and 1.5 to 2.5, and a tap can hit only one of them. Passing false
        // leaves an item that no tap can hit.
        if (collider) object.AddComponent<engine::BoxCollider2D>().SetSize({1, 1});
        Level2::Trash& trash = object.AddComponent<Level2::Trash>();
        trash.circleMark = &Part(object, "ring " + name, false);
        // This is a displacement and not a speed or a target: an item at (1, 0) ends at (1, -6).
        trash.moveDirection = {0, -6, 0};
        // The item knows nothing of the task's type. Its report reaches CheckCompletion only
        // through this listener, just as authored content would wire it.
        trash.OnTrashCompleted().AddAuthored(engine::Ref<Level2::TrashRemoval>(task),
                                             &Level2::TrashRemoval::CheckCompletion);
        task._trashes.push_back(&trash);
        return trash;
    }

    // Compares the whole device call, so haptics of another kind are not counted. The count runs
    // over all recorded commands and not just those since the last tap.
    int ClickHaptics() const {
        int n = 0;
        for (const auto& call : services.device.Commands())
            if (call == services::DeviceCall{services::HapticPlayed{services::HapticFeedback::Selection}})
                ++n;
        return n;
    }

    // Steps one frame while pressed so that the press is seen. The release is seen only in the
    // next frame the caller steps. Frames counted after Tap() are therefore frames since the tap
    // frame, which is how kReportFrames is used.
    void Tap(float x, float y) {
        input().Press(ScreenOf(x, y));
        Frames(1);
        input().Release(ScreenOf(x, y));
    }
    // The tap is run later by the script, so x is captured by value.
    std::function<void()> TapAt(float x) {
        return [this, x] { Tap(x, 0); };
    }
};

TEST_F(TrashTest, ThreeItemsAreOfferedOneAfterTheOthersReportAndTheLastEndsTheTask) {
    Level2::TrashRemoval& task = MakeTask();
    Item(task, "can", -2);
    Item(task, "bottle", 0);
    Level2::Trash& box = Item(task, "box", 2);
    // Only the box gets a sound, so the single play expected at the end shows that the two items
    // without one were thrown off silently.
    engine::AudioSource& thud = Sound(box.gameObject(), 0.3f);
    box.sfx = &thud;
    Views(task, 1);
    // Builds a probe that is true only for exactly n lines. The log keeps growing through the
    // script, so "one line" still being true after a second tap on the first item proves that it
    // did not report again.
    auto lines = [this](int n) { return [this, n] { return log.Count("CheckCompletion") == n; }; };
    Probe("no line", lines(0));
    Probe("one line", lines(1));
    Probe("two lines", lines(2));
    Play({
        {"started: the first item is marked, the panel shows, the cameras move (the base enable step)",
         nullptr,
         2,
         {0.0f, 0, {{"ring can", true}, {"ring bottle", false}, {"panel", true}, {"view 0", true}}}},
        {"a tap on the second item before it is offered does nothing",
         TapAt(0),
         kReportFrames + 1,
         {0.0f, 0, {{"ring bottle", false}, {"no line", true}}}},
        {"a tap with play off does nothing",
         [this] {
             // Tap() steps its frame inside this action, while play is off. Play comes back only
             // afterwards, so the press itself was made with play off.
             level->isPlay = false;
             Tap(-2, 0);
             level->isPlay = true;
         },
         1,
         {0.0f, 0, {{"ring can", true}}}},
        {"the first item tapped: its ring goes", TapAt(-2), 0, {0.0f, 0, {{"ring can", false}}}},
        {"until its report nothing is offered",
         nullptr,
         kReportFrames - 1,
         {0.0f, 0, {{"ring bottle", false}, {"no line", true}}}},
        {"1.15 s after the tap: the second is marked",
         nullptr,
         1,
         {0.0f, 0, {{"ring bottle", true}, {"one line", true}}}},
        {"a second tap on the first item changes nothing",
         TapAt(-2),
         kReportFrames,
         {0.0f, 0, {{"one line", true}}}},
        {"the second item", TapAt(0), kReportFrames, {0.0f, 0, {{"ring box", true}, {"two lines", true}}}},
        {"the last item's report ends the task without the line",
         TapAt(2),
         kReportFrames,
         {0.0f, 1, {{"panel", false}, {"two lines", true}}, 1}},
        {"a report after the end is ignored",
         [&task] { task.CheckCompletion(); },
         0,
         {0.0f, 1, {{"two lines", true}}}},
    });
    EXPECT_EQ(engine::AudioLog::Of(scene).plays().size(), 1u) << "the box's own sound";
    EXPECT_EQ(ClickHaptics(), 3) << "one click for each piece thrown off, none for an ignored tap";
}

TEST_F(TrashTest, GroupsSetOffApartGrowThenGlideAndArriveAfterTheReport) {
    Level2::TrashRemoval& task = MakeTask();
    Level2::Trash& pile = Item(task, "pile", 0);
    pile.moveDirection = {3, -4, 0};
    std::vector<engine::GameObject*> groups;
    std::vector<Vector3> starts;
    for (int i = 0; i < 4; ++i) {
        auto& group = pile.gameObject().CreateChild("piece " + std::to_string(i));
        group.transform().SetPosition({0.1f * static_cast<float>(i), 0.2f, 0});
        // The groups start at scales 1 to 4, so the test can tell growing by kZoomFactor from
        // being set to it: each must end at its own scale times the factor.
        group.transform().SetLocalScale(Vector3::one() * static_cast<float>(i + 1));
        pile.trashGroups.push_back(&group);
        groups.push_back(&group);
        starts.push_back(group.transform().position());
    }
    pile.trashGroups.insert(pile.trashGroups.begin() + 2, nullptr);  // an unset entry still takes its turn
    Frames(2);
    Tap(0, 0);

    // Frames since the tap frame at which each group first grew, reached its
    // full size and arrived.
    std::vector<int> grew(4, -1), grown(4, -1), arrived(4, -1);
    // The pile is the only item, so its report ends the task and the first completion marks the
    // frame of the report.
    int reported = -1;
    // The last group sets off at 0.3 s, grows for 0.2 s and glides for 1 s, arriving at about 1.5
    // s. At 74 frames for 1.15 s that is under 100 frames, so 120 covers it.
    for (int frame = 1; frame <= 120; ++frame) {
        Frames(1);
        if (reported < 0 && completions == 1) reported = frame;
        for (std::size_t i = 0; i < groups.size(); ++i) {
            const float base = static_cast<float>(i + 1);
            const Vector3 scale = groups[i]->transform().localScale();
            if (grew[i] < 0 && scale.x > base) grew[i] = frame;
            if (grown[i] < 0 && scale == Vector3::one() * base * Level2::Trash::kZoomFactor) grown[i] = frame;
            if (arrived[i] < 0 && groups[i]->transform().position() == starts[i] + pile.moveDirection)
                arrived[i] = frame;
        }
    }
    // Turns are 0.075 s apart. The unset entry sits at index 2 and uses up 0.15 s, so the last two
    // groups go at 3 x 0.075 = 0.225 and 4 x 0.075 = 0.3.
    const std::vector<double> setOff = {0.0, 0.075, 0.225, 0.3};  // the unset entry takes its turn too
    for (std::size_t i = 0; i < groups.size(); ++i) {
        SCOPED_TRACE("group " + std::to_string(i));
        const double began = (grew[i] - 1) * kFrame;  // a move steps first in the frame after it starts
        // A group can start only on a frame, and 0.075 s is not a whole number of frames, so one
        // frame of lateness is allowed. The small extra absorbs floating-point rounding.
        EXPECT_NEAR(began, setOff[i], kFrame + 1e-9);
        // Together with the next check this fixes the growth to the first frame at or past 0.2 s.
        // With 64 frames to the second, 13 frames are 0.203 s and 12 are only 0.1875 s, so 13 is
        // the one count that passes.
        EXPECT_GE((grown[i] - grew[i] + 1) * kFrame, 0.2) << "full size 0.2 s after the start";
        EXPECT_LT((grown[i] - grew[i]) * kFrame, 0.2);
        EXPECT_EQ((arrived[i] - grown[i]) * kFrame, 1.0) << "then the glide of one second, to exactly p + d";
        EXPECT_EQ(groups[i]->transform().localScale(),
                  Vector3::one() * static_cast<float>(i + 1) * Level2::Trash::kZoomFactor)
            << "and it stays enlarged";
    }
    EXPECT_EQ(reported, kReportFrames) << "1.15 s after the tap";
    // The first group needs 0.2 s to grow and 1 s to glide, so it arrives at about 1.2 s, just
    // after the report at 1.15 s. The next item is thus offered while pieces are still moving.
    EXPECT_LT(reported, arrived[0]) << "before any group arrives";
    EXPECT_EQ(pile.transform().position(), Vector3(0, 0, 0)) << "the item itself stays";
}

TEST_F(TrashTest, AnItemWithoutGroupsMovesItself) {
    Level2::TrashRemoval& task = MakeTask();
    Level2::Trash& can = Item(task, "can", 1);
    Frames(2);
    Tap(1, 0);
    // Long enough for both the report at frame 74 and the item's own arrival, 13 frames of growth
    // plus 64 of glide, at frame 77.
    Frames(80);
    EXPECT_EQ(can.transform().position(), Vector3(1, -6, 0));
    EXPECT_EQ(can.transform().localScale(), Vector3::one() * Level2::Trash::kZoomFactor);
    EXPECT_EQ(completions, 1);
}

TEST_F(TrashTest, AnEmptyListEndsTheTaskAReportsLengthAfterItStartsWithAWarning) {
    MakeTask();
    Frames(2);
    EXPECT_EQ(completions, 0) << "not inside the start";
    // One frame short of the wait, so together with the single frame after it the end is pinned to
    // an exact frame. The longer run below then shows that it is not repeated.
    Frames(kReportFrames - 1);
    EXPECT_EQ(completions, 0);
    Frames(1);
    EXPECT_EQ(completions, 1) << "1.15 s after the start at the first update";
    EXPECT_FALSE(probes["panel"]());
    Frames(kReportFrames);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(log.Count("no trash to offer"), 1);
}

TEST_F(TrashTest, UnsetItemsCountAsClearedWithOneWarning) {
    Level2::TrashRemoval& task = MakeTask();
    // The list becomes unset, can, unset, box, unset, which puts a gap before the first item,
    // between two items and at the end. All three together may raise only one warning.
    task._trashes.push_back(nullptr);
    Item(task, "can", -2);
    task._trashes.push_back(nullptr);
    Item(task, "box", 2);
    task._trashes.push_back(nullptr);
    Frames(2);
    EXPECT_TRUE(probes["ring can"]());
    Tap(-2, 0);
    Frames(kReportFrames);
    EXPECT_TRUE(probes["ring box"]());
    Tap(2, 0);
    Frames(kReportFrames);
    EXPECT_EQ(completions, 1) << "the unset last entry does not hold the end up";
    EXPECT_EQ(log.Count("is not set"), 1);
}

TEST_F(TrashTest, ARestartOffersTheFirstItemNotYetCleared) {
    Level2::TrashRemoval& task = MakeTask();
    Item(task, "can", -2);
    Item(task, "bottle", 0);
    Frames(2);
    Tap(-2, 0);
    Frames(kReportFrames);
    // Stops the test here if the second item was not offered, since a restart would then prove
    // nothing.
    ASSERT_TRUE(probes["ring bottle"]());
    task.gameObject().SetActive(false);
    task.gameObject().SetActive(true);
    Frames(2);
    // Index 1 is the bottle. Switching the task off and on must not send it back to index 0, where
    // the can is already cleared.
    EXPECT_EQ(task.currentTrashID, 1);
    EXPECT_TRUE(probes["ring bottle"]());
    Tap(0, 0);
    Frames(kReportFrames);
    EXPECT_EQ(completions, 1);
}

TEST_F(TrashTest, AnItemWithoutItsColliderOrAMainCameraIgnoresTapsWithOneWarning) {
    // The flag drives both cases so that only one thing is missing in each: with the camera on the
    // item has no collider, and with the camera off it has one.
    for (bool camera : {true, false}) {
        SCOPED_TRACE(camera ? "no collider" : "no main camera");
        NewStage();
        log.Clear();
        mainCamera->SetEnabled(camera);
        Level2::TrashRemoval& task = MakeTask();
        Level2::Trash& can = Item(task, "can", 0, !camera);
        Frames(2);
        // The camera returns before the tap, yet the tap must still be ignored: what counts is
        // that there was none when the item started.
        mainCamera->SetEnabled(true);
        EXPECT_TRUE(probes["ring can"]());
        Tap(0, 0);
        Frames(kReportFrames);
        EXPECT_FALSE(can.isCompleted);
        EXPECT_TRUE(probes["ring can"]());
        EXPECT_EQ(log.Count("taps on it are ignored"), 1);
    }
}

}  // namespace
