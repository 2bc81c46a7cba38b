/*
 * Checks that setting a size along one axis gives that size on screen for different anchors, by
 * changing sizeDelta and leaving the anchors and the other axis alone. The expected values follow
 * from size being the anchor span within the parent plus sizeDelta.
 */
#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using engine::RectTransform;
using engine::Vector2;

class RectSize : public ::testing::Test, protected enginetest::UiScene {};

// On a 1000 x 1000 canvas, under a 400 x 300 panel.
TEST_F(RectSize, SetsTheSizeAlongOneAxisWhateverTheAnchors) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax;
        Vector2 sizeDelta;  // wanted height 120
    };
    // The panel is 300 high, so the anchors span 0, 300 and 150 of it, and a height of 120 needs a
    // sizeDelta.y of 120, -180 and -30.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 120}},
        {"stretched", {0, 0}, {1, 1}, {80, 120 - 300}},
        {"stretched over the lower half", {0, 0}, {1, 0.5f}, {80, 120 - 150}},
    };
    auto& panel = Canvas("c", 0).CreateChild("panel");
    panel.AddComponent<RectTransform>().SetSizeDelta({400, 300});
    for (const Case& c : cases) {
        auto& element = panel.CreateChild(c.name).AddComponent<RectTransform>();
        element.SetAnchorMin(c.anchorMin);
        element.SetAnchorMax(c.anchorMax);
        // The starting height differs from the wanted one, while x is already 80 and must stay so.
        element.SetSizeDelta({80, 10});
        element.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 120);
        EXPECT_EQ(element.sizeDelta(), c.sizeDelta) << c.name;
        EXPECT_FLOAT_EQ(element.size().y, 120) << c.name;
        EXPECT_FLOAT_EQ(element.screenRect().height, 120) << c.name;
        EXPECT_EQ(element.anchorMin(), c.anchorMin) << c.name << ": the anchors stay";
    }
    auto& wide = panel.CreateChild("wide").AddComponent<RectTransform>();
    wide.SetAnchorMin({0, 0});
    wide.SetAnchorMax({1, 1});
    wide.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    // The anchors span the panel's 400 x 300, so x needs a sizeDelta of -300 to give 100.
    EXPECT_EQ(wide.size(), Vector2(100, 300 + 100)) << "only x changes; y keeps its default sizeDelta";
}

}  // namespace
