/*
 * Puts effects cameras onto the stack of the camera on the object tagged "BaseCamera" and reads
 * back their order. A FixCam acts when its object is switched on, so the tests set everything up
 * on an inactive object, activate it, then compare the stack and the captured log. The last test
 * goes through the level manager instead, where the stage that is loaded decides whether a base
 * camera can be found at all.
 */
#include "game/level/fix_cam.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "game/level/car_task.hpp"
#include "game/screens/ui_loading.hpp"
#include "tests/game/support/game_world.hpp"

namespace {

using engine::Camera;

// A base camera whose stack already holds one overlay camera, "a".
class FixCamTest : public ::testing::Test {
protected:
    FixCamTest() {
        auto& baseObject = scene.CreateObject("BaseCamera");
        baseObject.SetTag("BaseCamera");
        base = &baseObject.AddComponent<Camera>();
        a = &scene.CreateObject("a").AddComponent<Camera>();
        base->AddToStack(*a);
    }

    // An effects camera with its FixCam, switched on once authored.
    FixCam& Effects(int index, bool withCamera = true) {
        // The object stays inactive until the index is set, since activation is when FixCam uses
        // it.
        auto& object = scene.CreateObject("Effects camera");
        object.SetActive(false);
        // Without a camera, cam keeps pointing at whatever an earlier call made.
        if (withCamera) cam = &object.AddComponent<Camera>();
        auto& fix = object.AddComponent<FixCam>();
        fix.index = index;
        object.SetActive(true);
        return fix;
    }

    // Returns a copy, so a loop over it can remove cameras from the real stack as it goes.
    std::vector<Camera*> Stack() const { return base->cameraStack(); }

    // Declared before the scene, so it is capturing before any object exists and outlives them
    // all.
    engine::LogCapture log;
    engine::Scene scene;
    Camera* base = nullptr;
    Camera* a = nullptr;
    Camera* cam = nullptr;
};

TEST_F(FixCamTest, StacksItsCameraAtItsIndexAndClampsAnIndexPastTheEnd) {
    struct Case {
        int index;
        bool aFirst;
        bool warned;
    };
    // With only "a" stacked, 0 and 1 are the valid places. 5 is clamped to 1 and lands after "a";
    // -2 is clamped to 0 and lands before it. Both of those warn.
    for (Case c : {Case{0, false, false}, Case{1, true, false}, Case{5, true, true}, Case{-2, false, true}}) {
        // Brings the stack back to just "a", as the cameras of earlier cases stay in the scene.
        for (Camera* stacked : Stack())
            if (stacked != a) base->RemoveFromStack(*stacked);
        log.Clear();
        Effects(c.index);
        const std::vector<Camera*> expected =
            c.aFirst ? std::vector<Camera*>{a, cam} : std::vector<Camera*>{cam, a};
        EXPECT_EQ(Stack(), expected) << c.index;
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "index " + std::to_string(c.index)), c.warned)
            << c.index;
        EXPECT_TRUE(log.Contains("base camera \"BaseCamera\""));
    }
}

TEST_F(FixCamTest, SwitchingItOffAndOnLeavesItStackedOnce) {
    FixCam& fix = Effects(0);
    for (int i = 0; i < 3; ++i) {
        fix.gameObject().SetActive(false);
        fix.gameObject().SetActive(true);
    }
    // A camera left behind on switching off would show up here as an extra entry.
    EXPECT_EQ(Stack(), (std::vector<Camera*>{cam, a}));
}

TEST_F(FixCamTest, StacksNothingOnTheBaseItselfOrWithACameraMissing) {
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* says;
        engine::LogLevel level;
    };
    // The case that destroys the base camera has to come last, because the others need it.
    const std::vector<Case> cases = {
        {"on the base", [&] { base->gameObject().AddComponent<FixCam>(); }, "on the base camera itself",
         engine::LogLevel::Info},
        {"own camera missing", [&] { Effects(0, false); }, "no camera on its object",
         engine::LogLevel::Warning},
        {"base camera missing",
         [&] {
             // Only the component goes; the tagged object remains, hence the message that it has
             // no camera.
             engine::DestroyImmediate(*base);
             base = nullptr;
             Effects(0);
         },
         "has no camera", engine::LogLevel::Info},
    };
    for (const Case& c : cases) {
        log.Clear();
        c.make();
        EXPECT_TRUE(log.Contains(c.level, c.says)) << c.what;
        if (base) {
            EXPECT_EQ(Stack(), (std::vector<Camera*>{a})) << c.what;
        }
    }
}

TEST(FixCamOnAVehicle, StacksNothingWhileTheLevelManagerHidesTheBaseCamera) {
    engine::MemoryKeyValueStore store;
    engine::LogCapture log;
    const game_test::StageBuilder effects = [](engine::GameObject& root, CarStage& stage) {
        auto& task = root.CreateChild("task");
        task.SetActive(false);
        stage._carTasks.push_back(&task.AddComponent<Tarsk::CarTask>());
        auto& object = root.CreateChild("Effects camera");
        object.AddComponent<Camera>();
        object.AddComponent<FixCam>();
    };
    game_test::GameWorld world(store, {{effects}, {effects}, {effects}});
    UILoading::Hide();
    UIGameplay::Show();
    Camera& base = world.scene.FindWithTag("BaseCamera")->AddComponent<Camera>();
    struct Case {
        int vehicle;
        std::size_t stacked;
    };
    // Vehicle 1 leaves the base camera object active, so one camera is stacked. Vehicle 2 hides
    // it, so the search by tag finds nothing and the stack stays empty.
    for (Case c : {Case{1, 1}, Case{2, 0}}) {
        for (Camera* stacked : base.cameraStack()) base.RemoveFromStack(*stacked);
        log.Clear();
        world.manager->PlaytLevelStage(c.vehicle, 0);
        // Half a second for the stage to load, plus two frames of slack.
        world.Run(0.5 + 2 * game_test::GameWorld::kFrame);
        ASSERT_TRUE(world.manager->tempStage) << c.vehicle;
        EXPECT_EQ(base.cameraStackCount(), c.stacked) << c.vehicle;
        EXPECT_EQ(log.Contains("no active \"BaseCamera\" object; nothing stacked"), c.stacked == 0)
            << c.vehicle;
    }
}

}  // namespace
