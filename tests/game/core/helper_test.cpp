/*
 * Tests three static helpers: telling a tablet from the screen's size and density, turning a world
 * point into a sprite's pixel, and asking whether the pointer is over UI. A case sets the engine
 * state that the helper reads, such as the screen, a transform or a stepped UI scene, and then
 * compares the answer.
 */
#include "game/core/helper.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene.hpp"
#include "engine/render/screen.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

TEST(HelperIsTablet, FollowsTheDiagonalOrTheSizeWithoutADensity) {
    struct Case {
        int width, height;
        float dpi;
        bool tablet;
    };
    // With a density the diagonal in inches decides: 1600x2560 at 240 is about 3019 / 240 = 12.6
    // and counts, while 2203 / 440 = 5.0 is too small and 3414 / 200 = 17.1 too large. With
    // density 0 the shorter side decides: 1500 is enough and 1499 is not.
    for (Case c : {Case{2560, 1600, 0, true}, Case{2560, 1440, 0, false}, Case{1080, 1920, 440, false},
                   Case{1600, 2560, 240, true}, Case{2048, 2732, 200, false}, Case{1500, 1500, 0, true},
                   Case{1499, 2000, 0, false}}) {
        engine::Scene scene;
        engine::Screen::Set(c.width, c.height, c.dpi);
        EXPECT_EQ(Tarsk::Helper::IsTablet(), c.tablet) << c.width << "x" << c.height << " at " << c.dpi;
    }
}

TEST(HelperGetPositionInSprite, MapsWorldPointsToSpritePixels) {
    engine::Scene scene;
    auto& object = scene.CreateObject("Mask");
    object.transform().SetPosition({3, -2, 0});
    object.transform().SetLocalScale({2, 2, 1});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(engine::Sprite::Create("dirt", {0, 0, 200, 100}, 100));  // 2 x 1 units, 4 x 2 scaled
    struct Case {
        engine::Vector3 world;
        engine::Vector2 pixel;
    };
    // The object's centre is pixel (100, 50). The point (4, -2) lies 1 unit to its right, which
    // the scale of 2 makes 0.5 sprite units, or 50 pixels, hence x = 150. The z of 7 changes
    // nothing.
    for (Case c : {Case{{3, -2, 0}, {100, 50}}, Case{{1, -3, 0}, {0, 0}}, Case{{5, -1, 7}, {200, 100}},
                   Case{{4, -2, 0}, {150, 50}}}) {
        const engine::Vector2 p = Tarsk::Helper::GetPositionInSprite(renderer, c.world);
        EXPECT_NEAR(p.x, c.pixel.x, 1e-3);
        EXPECT_NEAR(p.y, c.pixel.y, 1e-3);
    }
}

TEST(HelperIsPointerOverUIObject, IsTrueOnlyWithAnEventSystemAndARaycastTargetUnderThePointer) {
    enginetest::UiScene ui;
    auto& canvas = ui.Canvas("Canvas", 0);
    auto& button = ui.ImageAt(canvas, "Button", {200, 200}, {100, 100});
    struct Case {
        engine::Vector2 pointer;
        bool raycastTarget;
        bool over;
    };
    for (Case c :
         {Case{{200, 200}, true, true}, Case{{600, 600}, true, false}, Case{{200, 200}, false, false}}) {
        button.SetRaycastTarget(c.raycastTarget);
        ui.input.Move(c.pointer);
        // A frame runs after the flag and the pointer change, so the answer is read from the
        // updated state.
        ui.scene.Step(enginetest::kFrame);
        EXPECT_EQ(Tarsk::Helper::IsPointerOverUIObject(), c.over) << c.pointer.x << " " << c.raycastTarget;
    }
}

TEST(HelperIsPointerOverUIObject, IsFalseWithoutAnEventSystem) {
    engine::Scene scene;
    EXPECT_FALSE(Tarsk::Helper::IsPointerOverUIObject());
}

}  // namespace
