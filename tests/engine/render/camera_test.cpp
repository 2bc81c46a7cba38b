/*
 * Checks how a camera maps screen points to world points and back, how it is aimed, which camera
 * is the main one, and how the overlay stack is kept. In a screen point x and y are pixels from
 * the lower left corner and z is the depth in front of the camera. The screen size is global, not
 * part of the fixture, so every test that converts points sets it first. Cameras are made through
 * the fixture in its own scene, which starts fresh for each test.
 */
#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"

namespace {

using engine::Camera;
using engine::Vector3;

class Cameras : public ::testing::Test {
protected:
    engine::Scene scene;

    // The turn is about z, the view axis of a camera that otherwise looks straight ahead, so it
    // rolls the picture without changing where the camera looks.
    Camera& MakeCamera(const Vector3& position, float zDegrees = 0, float size = 5) {
        auto& o = scene.CreateObject("Camera");
        o.transform().SetPosition(position);
        o.transform().SetEulerAngles({0, 0, zDegrees});
        auto& cam = o.AddComponent<Camera>();
        cam.SetOrthographicSize(size);
        return cam;
    }
};

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(Cameras, OrthographicCornersSpanTwiceTheSizeHighAndAspectTimesThatWide) {
    // The aspect is 1080 / 1920 = 0.5625. A size of 5 is half the height, so the view reaches 5 up
    // and down and 5 * 0.5625 = 2.8125 to each side.
    engine::Screen::Set(1080, 1920);
    Camera& cam = MakeCamera({0, 0, -10});
    ExpectNear(cam.ScreenToWorldPoint({540, 960, 10}), {0, 0, 0}, 1e-5f);
    ExpectNear(cam.ScreenToWorldPoint({0, 0, 10}), {-5 * 0.5625f, -5, 0}, 1e-5f);
    // Depth 0 is the camera's own plane, hence z = -10, while depth 10 above reaches z = 0.
    ExpectNear(cam.ScreenToWorldPoint({1080, 1920, 0}), {5 * 0.5625f, 5, -10}, 1e-5f);
    ExpectNear(cam.WorldToScreenPoint({0, 5, 0}), {540, 1920, 10}, 1e-3f);
}

TEST_F(Cameras, ATurnedCameraTurnsTheScreenWithIt) {
    engine::Screen::Set(1000, 1000);
    Camera& cam = MakeCamera({0, 0, -10}, 90);
    // The screen's right edge now points along world up.
    ExpectNear(cam.ScreenToWorldPoint({1000, 500, 10}), {0, 5, 0}, 1e-4f);
}

struct Pose {
    Vector3 position;
    float zDegrees;
    float size;
    int width, height;
};

// Takes the parameter through WithParamInterface because Cameras already derives from Test;
// TestWithParam would bring in a second Test base.
class OrthographicRoundTrip : public Cameras, public ::testing::WithParamInterface<Pose> {};

TEST_P(OrthographicRoundTrip, ScreenToWorldAndBackGivesTheScreenPoint) {
    const Pose p = GetParam();
    engine::Screen::Set(p.width, p.height);
    Camera& cam = MakeCamera(p.position, p.zDegrees, p.size);
    for (const Vector3& screen :
         {Vector3(0, 0, 10), Vector3(123, 456, 3), Vector3(float(p.width), float(p.height), 0),
          Vector3(p.width * 0.5f, p.height * 0.25f, 25)}) {
        const Vector3 world = cam.ScreenToWorldPoint(screen);
        // The tolerance grows with the screen, as float error in pixels does: for 1920 pixels it
        // is 0.002 * 19.2, about 0.04 of a pixel.
        ExpectNear(cam.WorldToScreenPoint(world), screen, 2e-3f * std::max(p.width, p.height) / 100);
    }
    // The other direction starts from world points, some of them far outside the view, which have
    // to convert as well.
    for (const Vector3& world : {Vector3(0, 0, 0), Vector3(3.5f, -2, 1), Vector3(-40, 17, 5)}) {
        const Vector3 screen = cam.WorldToScreenPoint(world);
        ExpectNear(cam.ScreenToWorldPoint(screen), world, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndPoses, OrthographicRoundTrip,
                         ::testing::Values(Pose{{0, 0, -10}, 0, 5, 1080, 1920},
                                           Pose{{3, -2, -10}, 0, 4, 1080, 1920},
                                           Pose{{10, 20, -5}, 30, 7.5f, 2560, 1600},
                                           Pose{{-4, 1, -10}, 180, 2, 800, 600},
                                           Pose{{0.5f, 0.25f, -1}, -45, 12, 1536, 2048}));

TEST_F(Cameras, PerspectiveRoundTripAndCentreAtZeroDepth) {
    engine::Screen::Set(1000, 500);
    Camera& cam = MakeCamera({1, 2, -10}, 20);
    cam.SetOrthographic(false);
    cam.SetFieldOfView(60);
    const Vector3 screen(250, 400, 15);
    ExpectNear(cam.WorldToScreenPoint(cam.ScreenToWorldPoint(screen)), screen, 1e-2f);
    // A point at depth d and the top screen edge is d * tan(30 deg) above the axis.
    ExpectNear(cam.ScreenToWorldPoint({500, 500, 10}) - cam.transform().position(),
               cam.transform().rotation() * Vector3(0, 10 * std::tan(engine::Mathf::PI / 6), 10), 1e-4f);
    // At depth zero a perspective divide has nothing to divide by, and the answer is the screen
    // centre.
    ExpectNear(cam.WorldToScreenPoint(cam.transform().position()), {500, 250, 0}, 1e-4f);
}

TEST_F(Cameras, ACameraTurnedToLookAtAPointSeesItAtTheScreenCentreTheRightWayUp) {
    engine::Screen::Set(1080, 1920);
    const Vector3 target(3, -1, 0.5f);
    for (bool orthographic : {true, false}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        // Starts with a roll of 40 degrees, which LookAt has to remove; otherwise the checks of
        // the point above the target would fail.
        Camera& cam = MakeCamera(target + Vector3(0, 2, -5), 40);
        cam.SetOrthographic(orthographic);
        cam.transform().LookAt(target);
        const Vector3 screen = cam.WorldToScreenPoint(target);
        EXPECT_NEAR(screen.x, 540, 1e-2f);
        EXPECT_NEAR(screen.y, 960, 1e-2f);
        // The camera faces the target, so the depth equals the full distance, the square root of
        // 29, about 5.39.
        EXPECT_NEAR(screen.z, Vector3(0, 2, -5).magnitude(), 1e-4f);
        // World up still points up the screen: a point above the target is higher on it.
        EXPECT_GT(cam.WorldToScreenPoint(target + Vector3(0, 1, 0)).y, screen.y);
        EXPECT_NEAR(cam.WorldToScreenPoint(target + Vector3(0, 1, 0)).x, 540, 1e-2f);
    }
}

TEST_F(Cameras, LookingAtItsOwnPositionOrFromUnderATurnedParentKeepsItRight) {
    Camera& cam = MakeCamera({1, 1, -10}, 30);
    const engine::Quaternion before = cam.transform().rotation();
    // The direction to its own position has no length and gives nothing to aim at, so the rotation
    // is left as it was.
    cam.transform().LookAt({1, 1, -10});
    EXPECT_EQ(cam.transform().rotation(), before);

    auto& rig = scene.CreateObject("rig");
    rig.transform().SetEulerAngles({0, 0, 70});
    // The expected direction below still starts at (1, 1, -10), so taking a turned parent must not
    // move the camera in the world.
    cam.transform().SetParent(&rig.transform());
    // With z as the up direction, the camera's up can't equal it, as the view isn't at a right
    // angle to z; it only has to lean that way.
    cam.transform().LookAt({4, 5, 0}, {0, 0, 1});
    ExpectNear(cam.transform().forward(), (Vector3(4, 5, 0) - Vector3(1, 1, -10)).normalized(), 1e-5f);
    EXPECT_GT(cam.transform().up().z, 0.0f);
}

TEST_F(Cameras, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Camera& untagged = MakeCamera({0, 0, -10});
    Camera& off = MakeCamera({0, 0, -10});
    off.gameObject().SetTag("MainCamera");
    off.SetEnabled(false);
    Camera& main = MakeCamera({0, 0, -10});
    main.gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &main);
    // This camera was made before the other tagged one, so once enabled it takes over as the main
    // camera.
    off.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &off);
    (void)untagged;
}

TEST_F(Cameras, OverlayStackInsertsAtAnIndexAndRefusesOneOutsideIt) {
    Camera& base = MakeCamera({0, 0, -10});
    Camera& a = MakeCamera({0, 0, -10});
    Camera& b = MakeCamera({0, 0, -10});
    Camera& c = MakeCamera({0, 0, -10});
    EXPECT_TRUE(base.InsertIntoStack(0, a));
    EXPECT_TRUE(base.InsertIntoStack(0, b));
    // The stack goes from a to b, a and then to b, c, a: an insert moves the entries from that
    // index on back by one.
    EXPECT_TRUE(base.InsertIntoStack(1, c));
    EXPECT_EQ(base.cameraStack(), (std::vector<Camera*>{&b, &c, &a}));
    engine::LogCapture log;
    // Index 5 lies past the three entries, so the call returns false, writes one log line and
    // leaves the stack alone.
    EXPECT_FALSE(base.InsertIntoStack(5, a));
    EXPECT_EQ(log.Count("InsertIntoStack"), 1);
    // The stack holds plain pointers, so a destroyed camera has to drop out of it at once or the
    // entry would dangle.
    engine::DestroyImmediate(c.gameObject());
    EXPECT_EQ(base.cameraStack(), (std::vector<Camera*>{&b, &a}));
    EXPECT_TRUE(base.RemoveFromStack(b));
    EXPECT_EQ(base.cameraStack(), (std::vector<Camera*>{&a}));
}

}  // namespace
