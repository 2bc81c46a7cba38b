// The buffing machine and its zones: what reaches the progress bar, when a
// zone completes, and that only a dragged machine buffs.
#include "game/tools/tarsk/buff_machine.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/box_collider_2d.hpp"
#include "game/tools/tarsk/scratch_collision.hpp"
#include "tests/game/tools/tarsk/drag_world.hpp"

namespace {

using drag_test::DragWorld;
using engine::Vector3;

class BuffMachineTest : public DragWorld {
protected:
    // A machine at `at` with a collider and its effect, switched on.
    Tarsk::BuffMachine& Machine(int maxCount, Vector3 at = {0, -3, 0}) {
        engine::GameObject& object = Hidden("buffer");
        object.transform().SetPosition(at);
        object.AddComponent<engine::BoxCollider2D>().SetSize({0.5f, 0.5f});
        auto& machine = object.AddComponent<Tarsk::BuffMachine>();
        machine._maxCount = maxCount;
        machine._processIcon = engine::Sprite::Create("buff icon", {0, 0, 64, 64});
        machine._vfx = &Hidden("buff vfx");
        machine._audio = &Hidden("buff audio");
        machine._onCompleted.AddListener([this] { ++completions; }).Release();
        object.SetActive(true);
        return machine;
    }

    // A 1 x 1 zone at `at` that needs `seconds` of buffing.
    Tarsk::ScratchCollision& Zone(Vector3 at, float seconds) {
        engine::GameObject& object = Picture("zone", at, 1, 1);
        object.AddComponent<engine::BoxCollider2D>().SetTrigger(true);
        auto& zone = object.AddComponent<Tarsk::ScratchCollision>();
        zone.maxAmount = seconds;
        zone.movePos = {0, 4, 0};
        zone.cicle = &Picture("circle", at, 1, 1, &object);
        return zone;
    }

    int completions = 0;
};

TEST_F(BuffMachineTest, EachCompletionSendsCountOverMaxCountAndFromTheCountOnRaisesTheHook) {
    struct Case {
        int maxCount;
        std::vector<float> bar;      // after each completion
        std::vector<int> completed;  // hook raises so far
        bool warned;
    };
    for (const Case& c : {Case{3, {1.0f / 3, 2.0f / 3, 1.0f, 4.0f / 3}, {0, 0, 1, 2}, false},
                          Case{0, {1.0f, 2.0f}, {1, 2}, true}, Case{-2, {1.0f}, {1}, true}}) {
        completions = 0;
        engine::LogCapture warnings;
        Tarsk::BuffMachine& machine = Machine(c.maxCount);
        EXPECT_EQ(warnings.Contains(engine::LogLevel::Warning, "counted as 1"), c.warned) << c.maxCount;
        for (std::size_t i = 0; i < c.bar.size(); ++i) {
            machine.HandleComplete();
            EXPECT_FLOAT_EQ(Bar().lastProcess, c.bar[i]) << c.maxCount << " #" << i;
            EXPECT_EQ(completions, c.completed[i]) << c.maxCount << " #" << i;
        }
        engine::DestroyImmediate(machine.gameObject());
    }
}

TEST_F(BuffMachineTest, EachEnableOpensTheBarAndSlidesInFromTheLeftToItsPlace) {
    Tarsk::BuffMachine& machine = Machine(3, {1, -3, 0.5f});
    EXPECT_EQ(machine._startPos, Vector3(1, -3, 0.5f));
    EXPECT_FLOAT_EQ(machine.transform().position().x, -24.0f) << "25 to the left at once";
    EXPECT_EQ(Bar().progressIcon->sprite().name(), "buff icon");
    Seconds(0.25);
    EXPECT_NEAR(machine.transform().position().x, -11.5f, 1e-4f);
    Seconds(0.25);
    EXPECT_EQ(machine.transform().position(), Vector3(1, -3, 0.5f));

    Press(2, 1);
    Frames(1);
    drag_test::ExpectNear(machine.transform().position(),
                          {2, 1, 0.5f});  // under the finger, at its own depth
    EXPECT_TRUE(machine._audio->activeSelf());
    Release();
    Frames(1);
    EXPECT_FALSE(machine._audio->activeSelf());
}

TEST_F(BuffMachineTest, AZoneCompletesAtTheFixedStepThatReachesItsTimeAndGoesOffHalfASecondLater) {
    Tarsk::ScratchCollision& zone = Zone({0, 0, 0}, 0.5f);
    Tarsk::BuffMachine& machine = Machine(1, {0, 0, 0});
    std::vector<int> hooked;
    zone.onCompleted.AddListener([&] { hooked.push_back(machine._count); }).Release();
    Seconds(0.5);  // the slide-in
    EXPECT_TRUE(zone.cicle->activeSelf());

    Press(0, 0);
    Frames(1);  // dragging from the end of this frame: steps count from the next
    EXPECT_FALSE(zone.cicle->activeSelf()) << "the first contact hides the circle";
    Frames(31);
    EXPECT_FLOAT_EQ(zone.amount, 31.0f / 64);
    EXPECT_EQ(machine._count, 0);
    EXPECT_TRUE(machine._vfx->activeSelf()) << "shown while buffing";
    Frames(1);
    EXPECT_TRUE(zone.isCompleted);
    EXPECT_EQ(hooked, std::vector<int>{1}) << "the machine hears of it before the zone's own hook";
    EXPECT_EQ(completions, 1);
    Frames(8);
    EXPECT_FLOAT_EQ(zone.amount, 0.5f) << "a completed zone adds nothing";
    Seconds(0.5 - 10 * drag_test::kFrame);
    EXPECT_TRUE(zone.gameObject().activeSelf());
    Frames(3);
    EXPECT_FALSE(zone.gameObject().activeSelf()) << "off as its move away ends";
    EXPECT_NEAR(zone.transform().position().y, 4.0f, 1e-4f);
    EXPECT_FLOAT_EQ(zone.GetComponent<engine::SpriteRenderer>()->color().a, 0.25f);
    EXPECT_EQ(hooked.size(), 1u);
}

TEST_F(BuffMachineTest, OnlyADraggedMachineBuffsAndAnotherDragResumesFromTheAmountSoFar) {
    Tarsk::ScratchCollision& zone = Zone({0, 0, 0}, 0.5f);
    Tarsk::BuffMachine& machine = Machine(1, {0, 0, 0});
    Seconds(1.0);
    EXPECT_EQ(zone.amount, 0.0f) << "resting on the zone";
    EXPECT_FALSE(machine._vfx->activeSelf());

    Press(0, 0);
    Frames(1 + 20);
    EXPECT_FLOAT_EQ(zone.amount, 20.0f / 64);
    Release();
    Frames(1);
    const float afterFirst = zone.amount;
    EXPECT_FLOAT_EQ(afterFirst, 21.0f / 64) << "the release frame's step comes before the release";
    Seconds(1.0);
    EXPECT_EQ(zone.amount, afterFirst);
    EXPECT_FALSE(machine._vfx->activeSelf()) << "hidden once it is no longer dragged";

    Press(0, 0);
    Frames(1 + 10);
    EXPECT_FALSE(zone.isCompleted);
    Frames(1);
    EXPECT_TRUE(zone.isCompleted);
    EXPECT_EQ(machine._count, 1);
}

}  // namespace
