/*
 * Checks that CarStartRun shakes a vehicle only up and down around its rest position and puts it
 * back exactly there when stopped. The rest is normally taken on the first update, so the tests
 * differ mainly in whether a frame has run before StartShaking or StopShaking is called.
 */
#include "game/tools/car_start_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/tools/tool_world.hpp"

namespace {

using engine::Vector3;

constexpr Vector3 kParked{1.5f, -2, 0.25f};

class CarStartRunTest : public tools_test::ToolWorld {
protected:
    // Made and switched on under a moved parent; nothing has stepped since.
    CarStartRun& MakeVehicle() {
        // The stage's offset makes world and local positions differ: the car stands at world x 1.5
        // but local x 1.0. Mixing the two up would show as an error of 0.5.
        auto& stage = scene.CreateObject("stage");
        stage.transform().SetPosition({0.5f, 0, 0});
        auto& car = stage.CreateChild("car");
        car.transform().SetPosition(kParked);
        return car.AddComponent<CarStartRun>();
    }
};

TEST_F(CarStartRunTest, IdlesUpAndDownAboutItsRestAndStopsExactlyThere) {
    CarStartRun& car = MakeVehicle();
    Frames(1);
    EXPECT_EQ(car.originalPosition, kParked);
    EXPECT_GE(car.noiseOffset, 0.0f);
    EXPECT_LE(car.noiseOffset, 50.0f);
    car.StartShaking();
    float low = kParked.y, high = kParked.y;
    for (int frame = 0; frame < 120; ++frame) {
        Frames(1);
        const Vector3 at = car.transform().position();
        EXPECT_NEAR(at.x, kParked.x, 1e-6f);
        EXPECT_NEAR(at.z, kParked.z, 1e-6f);
        low = std::min(low, at.y);
        high = std::max(high, at.y);
    }
    EXPECT_GE(low, kParked.y - CarStartRun::shakeAmount - 1e-6f);
    EXPECT_LE(high, kParked.y + CarStartRun::shakeAmount + 1e-6f);
    EXPECT_GT(high - low, 0.005f) << "it does move";
    car.StopShaking();
    // Compared exactly, without a tolerance: stopping must restore the stored rest and not leave
    // the last shaken position.
    EXPECT_EQ(car.transform().position(), kParked);
    EXPECT_FALSE(car.shakeCoroutine.IsRunning());
}

TEST_F(CarStartRunTest, StartingTwiceLeavesOneShakeSoOneStopEndsIt) {
    CarStartRun& car = MakeVehicle();
    Frames(1);
    car.StartShaking();
    Frames(3);
    car.StartShaking();
    Frames(3);
    car.StopShaking();
    // A second shake left running would move the car again during these frames.
    Frames(10);
    EXPECT_EQ(car.transform().position(), kParked);
}

TEST_F(CarStartRunTest, AShakeStartedBeforeTheFirstUpdateTakesTheRestWhereTheVehicleStands) {
    CarStartRun& car = MakeVehicle();
    // No frame has run yet, so the shake has to record the rest itself before it moves anything.
    car.StartShaking();
    Frames(5);
    EXPECT_EQ(car.originalPosition, kParked);
    EXPECT_NEAR(car.transform().position().x, kParked.x, 1e-6f);
    EXPECT_NEAR(car.transform().position().y, kParked.y, CarStartRun::shakeAmount + 1e-6f);
    car.StopShaking();
    EXPECT_EQ(car.transform().position(), kParked);
}

TEST_F(CarStartRunTest, AnInactiveVehicleRefusesToShakeAndAnIdleStopDoesNothing) {
    CarStartRun& car = MakeVehicle();
    car.gameObject().SetActive(false);
    car.StartShaking();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "StartSequence"));
    EXPECT_FALSE(car.shakeCoroutine.IsRunning());
    car.gameObject().SetActive(true);
    // Moved while no shake is running: the stop below must leave the car here and not pull it back
    // to some rest position.
    car.transform().SetPosition({0, 0, 0});
    car.StopShaking();
    EXPECT_EQ(car.transform().position(), Vector3(0, 0, 0));
    Frames(1);
    EXPECT_EQ(car.originalPosition, Vector3(0, 0, 0)) << "its rest is taken once it runs";
}

}  // namespace
