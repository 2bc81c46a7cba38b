#include <gtest/gtest.h>

#include "engine/ui/canvas_group.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using engine::Image;
using engine::Vector2;

class PointerOverUi : public ::testing::Test, protected enginetest::UiScene {
protected:
    bool OverAt(Vector2 at) {
        input.Move(at);
        scene.Step(enginetest::kFrame);
        return events.IsPointerOverUI();
    }
};

TEST_F(PointerOverUi, OverlappingCanvasesAnswerTopmostFirstBySortingOrder) {
    auto& low = Canvas("low", -3);
    auto& high = Canvas("high", 2);
    Image& under = ImageAt(low, "under", {500, 500}, {400, 400});
    Image& over = ImageAt(high, "over", {550, 500}, {200, 200});
    EXPECT_EQ(events.RaycastAll({560, 500}), (std::vector<Image*>{&over, &under}));
    EXPECT_EQ(events.RaycastAll({320, 500}), (std::vector<Image*>{&under}));
    EXPECT_TRUE(events.RaycastAll({100, 100}).empty());
    // Canvas created later but sorted lower still loses.
    high.GetComponent<engine::Canvas>()->SetSortingOrder(-10);
    EXPECT_EQ(events.RaycastAll({560, 500}), (std::vector<Image*>{&under, &over}));
}

TEST_F(PointerOverUi, WithinACanvasLaterInHierarchyIsOnTop) {
    auto& canvas = Canvas("c", 0);
    Image& first = ImageAt(canvas, "first", {500, 500}, {100, 100});
    Image& second = ImageAt(canvas, "second", {500, 500}, {100, 100});
    Image& child = ImageAt(first.gameObject(), "child", {500, 500}, {50, 50});
    EXPECT_EQ(events.RaycastAll({500, 500}), (std::vector<Image*>{&second, &child, &first}));
}

TEST_F(PointerOverUi, OnlyLiveRaycastTargetsOnOpenCanvasesCount) {
    auto& canvas = Canvas("c", 0);
    Image& image = ImageAt(canvas, "panel", {500, 500}, {200, 200});
    const Vector2 inside{520, 480};
    EXPECT_TRUE(OverAt(inside));
    EXPECT_FALSE(OverAt({700, 700}));

    image.SetRaycastTarget(false);
    EXPECT_FALSE(OverAt(inside));
    image.SetRaycastTarget(true);

    image.SetEnabled(false);
    EXPECT_FALSE(OverAt(inside));
    image.SetEnabled(true);

    image.gameObject().SetActive(false);
    EXPECT_FALSE(OverAt(inside));
    image.gameObject().SetActive(true);

    canvas.GetComponent<engine::Canvas>()->SetEnabled(false);
    EXPECT_FALSE(OverAt(inside));
    canvas.GetComponent<engine::Canvas>()->SetEnabled(true);

    auto& group = canvas.AddComponent<engine::CanvasGroup>();
    group.SetBlocksRaycasts(false);
    EXPECT_FALSE(OverAt(inside));
    group.SetEnabled(false);  // a disabled group has no say
    EXPECT_TRUE(OverAt(inside));

    image.SetColor(engine::Color::clear());  // invisible still catches
    EXPECT_TRUE(OverAt(inside));
}

TEST_F(PointerOverUi, ADisabledTopTargetLetsTheOneBeneathAnswer) {
    auto& low = Canvas("low", 0);
    auto& high = Canvas("high", 5);
    Image& under = ImageAt(low, "under", {500, 500}, {300, 300});
    Image& over = ImageAt(high, "over", {500, 500}, {300, 300});
    over.SetRaycastTarget(false);
    EXPECT_EQ(events.RaycastAll({500, 500}), (std::vector<Image*>{&under}));
    under.SetRaycastTarget(false);
    EXPECT_FALSE(OverAt({500, 500}));
}

TEST_F(PointerOverUi, NoEventSystemMeansNoEventSystemToAsk) {
    engine::DestroyImmediate(events.gameObject());
    EXPECT_EQ(engine::EventSystem::current(), nullptr);
}

TEST_F(PointerOverUi, FollowsThePrimaryTouch) {
    auto& canvas = Canvas("c", 0);
    ImageAt(canvas, "panel", {200, 200}, {100, 100});
    input.TouchBegin(3, {210, 190});
    scene.Step(enginetest::kFrame);
    EXPECT_TRUE(events.IsPointerOverUI());
}

}  // namespace
