#include "game/tools/tarsk/camera_view.hpp"

#include <gtest/gtest.h>

#include "engine/core/time.hpp"
#include "engine/render/screen.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

using tools_test::ExpectAt;

// A view with distinct phone and tablet poses, a 1 s move, and counters on its hooks.
class TarskCameraViewTest : public tools_test::ToolWorld {
protected:
    TarskCameraViewTest() {
        auto& object = scene.CreateObject("Hood view");
        view = &object.AddComponent<Tarsk::CameraView>();
        view->cameraPosition = {1, 2, -10};
        view->cameraSize = 3;
        view->cameraPositionTablet = {-1, 0, -10};
        view->cameraSizeTablet = 4;
        view->cameraTweenDuration = 1.0f;
        view->cameraEasyType = engine::Ease::Linear;
        view->OnStart.AddListener([this] { ++starts; }).Release();
        view->OnComplete.AddListener([this] { completedAt = engine::Time::unscaledTimeAsDouble(); })
            .Release();
        Frames(1);
    }

    Tarsk::CameraView* view = nullptr;
    int starts = 0;
    double completedAt = -1.0;
};

TEST_F(TarskCameraViewTest, MovesTheMainCameraToThePoseOfTheDevice) {
    struct Case {
        int width, height;
        float dpi;
        engine::Vector3 position;
        float size;
    };
    for (Case c : {Case{1080, 1920, 440, {1, 2, -10}, 3}, Case{1600, 2560, 240, {-1, 0, -10}, 4}}) {
        engine::Screen::Set(c.width, c.height, c.dpi);
        mainCamera->transform().SetPosition({0, 0, -10});
        starts = 0;
        completedAt = -1.0;
        const double start = engine::Time::unscaledTimeAsDouble();
        view->MoveCam();
        EXPECT_EQ(starts, 1) << "OnStart at once";
        Frames(64);
        ExpectAt(mainCamera->transform().position(), c.position);
        EXPECT_FLOAT_EQ(mainCamera->orthographicSize(), c.size);
        EXPECT_NEAR(completedAt - start, 1.0, tools_test::kFrame) << c.width;
    }
}

TEST_F(TarskCameraViewTest, CompletesOnRealTimeWhileTheFrozenCameraStaysPut) {
    engine::Time::SetTimeScale(0.0f);
    const double start = engine::Time::unscaledTimeAsDouble();
    view->MoveCam();
    Frames(63);
    EXPECT_LT(completedAt, 0.0);
    Frames(1);
    EXPECT_NEAR(completedAt - start, 1.0, 1e-9);
    ExpectAt(mainCamera->transform().position(), {0, 0, -10});
    EXPECT_FLOAT_EQ(mainCamera->orthographicSize(), 5.0f);
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TarskCameraViewTest, FollowsItsEase) {
    struct Case {
        engine::Ease ease;
        float halfway;  // the fraction of the way at half the time
    };
    for (Case c : {Case{engine::Ease::Linear, 0.5f}, Case{engine::Ease::InQuad, 0.25f}}) {
        mainCamera->transform().SetPosition({0, 0, -10});
        view->cameraEasyType = c.ease;
        view->MoveCam();
        Frames(32);
        EXPECT_NEAR(mainCamera->transform().position().x, c.halfway, 1e-4) << engine::EaseName(c.ease);
        Frames(40);
    }
}

TEST_F(TarskCameraViewTest, WithoutAMainCameraWarnsMovesNothingAndStillRaisesBothHooks) {
    mainCamera->gameObject().SetActive(false);
    view->MoveCam();
    Frames(64);
    EXPECT_EQ(starts, 1);
    EXPECT_GT(completedAt, 0.0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no main camera"));
    ExpectAt(mainCamera->transform().position(), {0, 0, -10});
}

TEST_F(TarskCameraViewTest, ANegativeDurationMovesAtTheNextFrame) {
    view->cameraTweenDuration = -2.0f;
    view->MoveCam();
    Frames(1);
    ExpectAt(mainCamera->transform().position(), {1, 2, -10});
    EXPECT_GT(completedAt, 0.0);
}

}  // namespace
