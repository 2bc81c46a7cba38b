// The tasks whose tool follows the finger share one frame step: the tool goes
// to the finger only on pressed frames with play on, its particles show
// exactly then, and without a main camera the tool stays and the task says so
// once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/tasks/bus_level/bus_side_buff.hpp"
#include "game/tasks/bus_level/foam_cleaning.hpp"
#include "game/tasks/global/bus_dust_removal.hpp"
#include "game/tasks/global/foam_rinsing.hpp"
#include "game/tasks/global/insect_spray.hpp"
#include "game/tasks/global/vaccum_buff.hpp"
#include "game/tasks/level2/car_buff.hpp"
#include "tests/game/tasks/task_world.hpp"

namespace {

using engine::GameObject;
using engine::Vector3;
using tasks_test::kArmingFrames;
using tasks_test::TaskWorld;
using tools_test::ExpectAt;

// The presses in these tests land on (1, 1), (-1, 2) and (2, 2), so a tool still found here has
// not followed the finger.
const Vector3 kRest{0, -3, 0};

// Runs one script against six tasks. Rows() hides how each task names its tool and particle
// fields, so a new task of this kind needs only a new row here and the shared expectations apply
// to it unchanged.
class ToolFollowTest : public TaskWorld {
protected:
    struct Made {
        GameObject* tool;
        GameObject* particles;
    };
    // The name does double duty: it labels the row's failures through SCOPED_TRACE, and it must
    // match the prefix the task puts on its camera warning, because the second test searches the
    // log for it.
    struct Row {
        std::string task;
        std::function<Made(ToolFollowTest&)> make;
        bool fingerAloneCounts;  // the button alone is the insect spray's press
    };

    // The tool resting at kRest with its particles off, as content authors them.
    std::pair<GameObject*, GameObject*> ToolOf(zTask& task) {
        GameObject& tool = Part(task.gameObject(), "tool");
        tool.transform().SetPosition(kRest);
        return {&tool, &Part(task.gameObject(), "particles", false)};
    }

    // Creates the task and its two parts, then lets wire store them in whatever fields T has.
    // Wiring is finished before Start() steps a frame, so the task already has its references by
    // then.
    template <class T, class Wire>
    Made Make(Wire wire) {
        T& task = AddTask<T>("task");
        auto [tool, particles] = ToolOf(task);
        wire(task, *tool, *particles);
        return {tool, particles};
    }

    // The makers take the fixture as an argument and do not capture it, which lets this function
    // be static. Start() passes the fixture in when it builds the row's task.
    static std::vector<Row> Rows() {
        return {
            {"InsectSpray",
             [](ToolFollowTest& w) {
                 return w.Make<InsectSpray>([](InsectSpray& t, GameObject& tool, GameObject& particles) {
                     t.sprayBottle = &tool;
                     t.sprayParticles = &particles;
                 });
             },
             false},
            {"BusDustRemoval",
             [](ToolFollowTest& w) {
                 // This wiring also needs a sound from the fixture, hence the capture of w. The
                 // reference is good because Make() calls wire before it returns.
                 return w.Make<BusDustRemoval>(
                     [&w](BusDustRemoval& t, GameObject& tool, GameObject& particles) {
                         t.blower = &tool;
                         t.blowerParticles = &particles;
                         t.blowerAudioSource = &w.Sound(t.gameObject(), 10.0f);
                     });
             },
             true},
            {"VaccumBuff",
             [](ToolFollowTest& w) {
                 return w.Make<VaccumBuff>([](VaccumBuff& t, GameObject& tool, GameObject& particles) {
                     t.waterGun = &tool;
                     t.waterParticles = &particles;
                     t.zValue = 7.5f;  // any depth: the tool stays on z 0
                 });
             },
             true},
            {"CarBuff",
             [](ToolFollowTest& w) {
                 return w.Make<Quillon::Velvane::Level2::CarBuff>(
                     [](auto& t, GameObject& tool, GameObject& particles) {
                         t.waterGun = &tool;
                         t.waterParticles = &particles;
                     });
             },
             true},
            {"BusSideBuff",
             [](ToolFollowTest& w) {
                 return w.Make<Quillon::Velvane::BusLevel::BusSideBuff>(
                     [](auto& t, GameObject& tool, GameObject& particles) {
                         t.buffMachine = &tool;
                         t.buffParticles = &particles;
                     });
             },
             true},
            {"FoamCleaning",
             [](ToolFollowTest& w) {
                 return w.Make<Quillon::Velvane::BusLevel::FoamCleaning>(
                     [](auto& t, GameObject& tool, GameObject& particles) {
                         t.foamCannon = &tool;
                         t.foamCannonParticle = &particles;
                     });
             },
             true},
        };
    }

    // The stage switches the task on; every task is live once the foam
    // cannon's arming has passed.
    Made Start(const Row& row) {
        NewStage();
        const Made made = row.make(*this);
        // Goes two frames past the arming, so a tool that stays put later in the script is held
        // back by play or by the missing press and not by arming.
        Frames(kArmingFrames + 2);
        return made;
    }
};

TEST_F(ToolFollowTest, TheToolFollowsOnlyPressedFramesWithPlayOnAndItsParticlesShowExactlyThen) {
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.task);
        const Made made = Start(row);
        // Both lambdas read the live objects at each call, so the same two names serve after every
        // step of the script.
        auto at = [&made] { return made.tool->transform().position(); };
        auto spraying = [&made] { return made.particles->activeSelf(); };

        // The press begins while play is off and lasts two frames, which covers both its first
        // frame and a held one. Neither may move the tool or show the particles.
        level->isPlay = false;
        input().Press(ScreenOf(1, 1));
        Frames(2);
        ExpectAt(at(), kRest);
        EXPECT_FALSE(spraying()) << "a press with play off";

        // No new press is made here: the button has been down since play was off. The step passes
        // only if the task looks at the held button and not just at the moment it goes down.
        level->isPlay = true;
        Frames(1);
        ExpectAt(at(), {1, 1, 0});
        EXPECT_TRUE(spraying()) << "play back on during the press";

        input().Move(ScreenOf(-1, 2));
        Frames(1);
        ExpectAt(at(), {-1, 2, 0});

        level->isPlay = false;
        // The finger moves on to (2, 2) while play is off, and the tool must keep the last point
        // it followed, (-1, 2). When play returns there is no further move, so reaching (2, 2)
        // shows that the tool goes to where the finger is now.
        input().Move(ScreenOf(2, 2));
        Frames(1);
        ExpectAt(at(), {-1, 2, 0});
        EXPECT_FALSE(spraying()) << "play off mid-press";

        level->isPlay = true;
        Frames(1);
        ExpectAt(at(), {2, 2, 0});
        EXPECT_TRUE(spraying()) << "the first frame with play on again";

        input().Release(ScreenOf(2, 2));
        Frames(1);
        // Releasing leaves the tool at the last pressed point. It does not go back to kRest.
        ExpectAt(at(), {2, 2, 0});
        EXPECT_FALSE(spraying()) << "released";

        // Separates the finger from the button, so the next touch arrives with no button held.
        // Five tasks count that as a press and InsectSpray does not. The setting is put back
        // below, before the next row makes its own press.
        input().SetTouchesDriveButton(false);
        input().TouchBegin(0, ScreenOf(2, 2));
        Frames(1);
        EXPECT_EQ(spraying(), row.fingerAloneCounts) << "a finger without the button";
        input().TouchEnd(0, ScreenOf(2, 2));
        Frames(2);  // a finger lifted still counts in the frame it leaves
        input().SetTouchesDriveButton(true);
        EXPECT_FALSE(spraying());
    }
}

TEST_F(ToolFollowTest, WithoutAMainCameraTheToolStaysAndEachTaskWarnsOnce) {
    // The camera goes before any task is made, so each row both starts and runs without one.
    engine::DestroyImmediate(mainCamera->gameObject());
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.task);
        const Made made = Start(row);
        // Two presses of three frames each give six pressed frames. A warning raised for each
        // frame or for each press would therefore be counted more than once below.
        for (int press = 0; press < 2; ++press) {
            input().Press(ScreenOf(1, 1));
            Frames(3);
            EXPECT_TRUE(made.particles->activeSelf()) << "the press still counts";
            input().Release(ScreenOf(1, 1));
            Frames(1);
        }
        ExpectAt(made.tool->transform().position(), kRest);
        // This loop does not clear the log itself. The task's name in front of the message keeps
        // one row's warning from being counted for another.
        EXPECT_EQ(log.Count(row.task + ": no main camera"), 1);
    }
}

// Content may leave any tool, stream or camera unset: every step and ending
// goes on without it.
TEST_F(ToolFollowTest, TasksWithNothingAuthoredSkipWhatIsMissingAndStillEnd) {
    using Quillon::Velvane::BusLevel::BusSideBuff;
    using Quillon::Velvane::BusLevel::FoamCleaning;
    using Quillon::Velvane::Level2::CarBuff;
    // Creation and ending are split in two: makeEnd adds the task and returns the function that
    // ends it, so frames and a press can run in between. That function holds the task by reference
    // and must be called before the next row replaces the stage.
    struct Bare {
        std::string task;
        std::function<std::function<void()>()> makeEnd;
    };
    const std::vector<Bare> rows = {
        {"InsectSpray",
         [this] {
             auto& t = AddTask<InsectSpray>("bare");
             return std::function<void()>([&t] {
                 // The task ends by count, so the check is called once for each of the kInsects
                 // insects.
                 for (int insect = 0; insect < InsectSpray::kInsects; ++insect) t.checkForCompletion();
             });
         }},
        {"FoamRinsing",
         [this] {
             auto& t = AddTask<FoamRinsing>("bare");
             return std::function<void()>([&t] {
                 // Both toggles run with nothing authored, one switching off and the other on,
                 // before the task is ended.
                 t.WaterGunToggle(false);
                 t.WaterGunParticlesToggle(true);
                 t.CompleteTask();
             });
         }},
        {"VaccumBuff",
         [this] {
             auto& t = AddTask<VaccumBuff>("bare");
             return std::function<void()>([&t] {
                 // Both calls are made on the same task, and the row still expects a single
                 // completion.
                 t.Complete();
                 t.LoadTaskWIthDelay();
             });
         }},
        {"CarBuff",
         [this] {
             auto& t = AddTask<CarBuff>("bare");
             return std::function<void()>([&t] {
                 t.SetMudPart(1);
                 t.ChangeTask(0.0f);
             });
         }},
        {"BusSideBuff",
         [this] {
             auto& t = AddTask<BusSideBuff>("bare");
             return std::function<void()>([&t] {
                 // The reverse of CarBuff's order: here the mud part is set after the task change
                 // has been asked for, with no parts authored.
                 t.ChangeTask(0.0f);
                 t.SetMudPart(0);
             });
         }},
        {"FoamCleaning",
         [this] {
             auto& t = AddTask<FoamCleaning>("bare");
             return std::function<void()>([&t] { t.Complete(); });
         }},
    };
    for (const Bare& row : rows) {
        SCOPED_TRACE(row.task);
        NewStage();
        const std::function<void()> end = row.makeEnd();
        Frames(kArmingFrames + 2);
        input().Press(ScreenOf(1, 1));
        Frames(2);
        // The ending comes while the button is still down, so the frames that follow also step a
        // pressed task that is finishing. Forty frames leave time for an ending that does not come
        // at once.
        end();
        Frames(40);
        input().Release(ScreenOf(1, 1));
        Frames(1);
        // Each row expects exactly one, so the count has to start again from zero with each
        // NewStage().
        EXPECT_EQ(completions, 1);
    }
}

}  // namespace
