/*
 * Checks screen rectangles against values worked out by hand, first for anchors, pivot and scale
 * on nested rectangles, then for a vertical layout group. A Rect holds its lowest x and y followed
 * by width and height, and y grows upwards.
 */
#include <gtest/gtest.h>

#include "engine/ui/vertical_layout_group.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

class RectLayout : public ::testing::Test, protected enginetest::UiScene {};

TEST_F(RectLayout, AnchorsPivotAndScaleMakeTheScreenRectangle) {
    auto& canvas = Canvas("c", 0);
    auto& panel = canvas.CreateChild("panel");
    auto& p = panel.AddComponent<RectTransform>();
    p.SetSizeDelta({400, 200});
    p.SetAnchoredPosition({100, 0});
    // The default anchors and pivot are centred: 500 + 100 puts the centre at (600, 500), and half
    // the size is taken off each way.
    EXPECT_EQ(p.screenRect(), Rect(400, 400, 400, 200));

    auto& corner = panel.CreateChild("corner");
    auto& c = corner.AddComponent<RectTransform>();
    c.SetAnchorMin({1, 1});
    c.SetAnchorMax({1, 1});
    c.SetPivot({1, 1});
    c.SetSizeDelta({50, 20});
    // Anchor and pivot are both the panel's upper right corner, (800, 600), so the rectangle
    // extends 50 left and 20 down from there.
    EXPECT_EQ(c.screenRect(), Rect(750, 580, 50, 20));

    auto& fill = panel.CreateChild("fill");
    auto& f = fill.AddComponent<RectTransform>();
    f.SetAnchorMin({0, 0});
    f.SetAnchorMax({1, 1});
    f.SetSizeDelta({-20, -20});
    EXPECT_EQ(f.screenRect(), Rect(410, 410, 380, 180));

    panel.transform().SetLocalScale({0.5f, 0.5f, 1});
    // Scaling works about the panel's pivot at (600, 500), and the child follows: its corner moves
    // from (800, 600) to (700, 550) and its size halves.
    EXPECT_EQ(p.screenRect(), Rect(500, 450, 200, 100));
    EXPECT_EQ(c.screenRect(), Rect(675, 540, 25, 10));
    panel.transform().SetLocalScale({0, 0, 1});
    EXPECT_EQ(p.screenRect().width, 0);
}

TEST_F(RectLayout, VerticalGroupStacksChildrenFromTheTopWithPaddingAndSpacing) {
    auto& canvas = Canvas("c", 0);
    auto& list = canvas.CreateChild("list");
    list.AddComponent<RectTransform>().SetSizeDelta({300, 600});  // screen y 200..800
    std::vector<RectTransform*> items;
    for (int i = 0; i < 3; ++i) {
        auto& item = list.CreateChild("item" + std::to_string(i));
        auto& r = item.AddComponent<RectTransform>();
        r.SetSizeDelta({100, 50.0f + 10 * i});
        items.push_back(&r);
    }
    list.GetComponent<RectTransform>()->gameObject().child(1).SetActive(false);
    auto& group = list.AddComponent<engine::VerticalLayoutGroup>();
    group.padding = {20, 0, 10, 0};
    group.spacing = 5;
    group.Layout();
    // The top is 800 - 10 = 790, less the height of 50. Left padding leaves x 370 to 650, and the
    // item is centred in that at 510.
    EXPECT_EQ(items[0]->screenRect(), Rect(460, 740, 100, 50));
    // The inactive item takes neither height nor spacing: 740 - 5 - 70 = 665.
    EXPECT_EQ(items[2]->screenRect(), Rect(460, 665, 100, 70));
}

}  // namespace
