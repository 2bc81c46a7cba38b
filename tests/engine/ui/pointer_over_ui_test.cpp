/*
 * Checks which images a screen point hits, in what order, and whether the pointer counts as being
 * over UI. Small hand-made scenes pin down the stacking order and the switches that take an image
 * out of the answer; one large random tree is compared with a plain test of each image by itself.
 * RaycastAll is given its point directly, while IsPointerOverUI is asked after the input has been
 * set and a frame stepped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/random/random_generator.hpp"
#include "engine/ui/canvas_group.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace {

using engine::Image;
using engine::RectTransform;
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
    // Under covers x 300 to 700 and over covers 450 to 650, so 560 lies in both and 320 in under
    // alone.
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
    // The order is the reverse of a walk through the hierarchy (first, child, second): a child
    // covers its parent, but a later sibling covers the whole branch before it.
    EXPECT_EQ(events.RaycastAll({500, 500}), (std::vector<Image*>{&second, &child, &first}));
}

TEST_F(PointerOverUi, OnlyLiveRaycastTargetsOnOpenCanvasesCount) {
    auto& canvas = Canvas("c", 0);
    Image& image = ImageAt(canvas, "panel", {500, 500}, {200, 200});
    // The panel covers 400 to 600 on both axes. The image and canvas switches below are each
    // turned back on before the next is tried, so a failure points to one cause.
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
    // The group still has its blocking switched off, so this hit shows that the group's own
    // enabled state decides whether that setting counts.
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
    // The fixture's events reference is dead after this call, so the test asks only the static
    // current().
    engine::DestroyImmediate(events.gameObject());
    EXPECT_EQ(engine::EventSystem::current(), nullptr);
}

// The hit test places each parent once for all the images below it; it must
// answer as each image placed on its own does (its nearest canvas, its
// rectangle, the groups above), on trees with shared parents, canvases nested
// and on objects with no rectangle, objects with no rectangle between, and a
// chain deeper than any screen.
TEST_F(PointerOverUi, HitsAreThoseOfEachImagePlacedOnItsOwn) {
    // The fixed seed repeats the same tree and points on each run, so a failure can be reproduced.
    engine::RandomGenerator rng(77);
    std::vector<engine::GameObject*> nodes;
    // The three root canvases get the sorting orders -1, 0 and 1.
    for (int c = 0; c < 3; ++c) nodes.push_back(&Canvas("canvas" + std::to_string(c), c - 1));
    std::vector<Image*> images;
    for (int i = 0; i < 120; ++i) {
        // The parent is drawn from all nodes made so far, which yields both long chains and
        // parents shared by many children.
        engine::GameObject& o =
            nodes[rng.Range(0, static_cast<int>(nodes.size()))]->CreateChild("n" + std::to_string(i));
        nodes.push_back(&o);
        // Kinds 0 and 1 have no rectangle, 2 may carry a switched-off canvas, 3 a group, and 4 to
        // 9 an image, with 9 also inactive.
        const int kind = rng.Range(0, 10);
        if (kind <= 1) {
            // No rectangle: its children are placed past it, but a canvas on
            // it is still theirs.
            if (rng.Range(0, 2) == 0) o.AddComponent<engine::Canvas>().SetEnabled(rng.Range(0, 3) != 0);
            continue;
        }
        auto& rect = o.AddComponent<RectTransform>();
        rect.SetAnchorMin({rng.Range(0.0f, 0.5f), rng.Range(0.0f, 0.5f)});
        rect.SetAnchorMax({rng.Range(0.5f, 1.0f), rng.Range(0.5f, 1.0f)});
        rect.SetPivot({rng.Range(0.0f, 1.0f), rng.Range(0.0f, 1.0f)});
        // The size delta is added to the span between the anchors, so a negative value can still
        // leave a positive size.
        rect.SetSizeDelta({rng.Range(-200.0f, 300.0f), rng.Range(-200.0f, 300.0f)});
        rect.SetAnchoredPosition({rng.Range(-150.0f, 150.0f), rng.Range(-150.0f, 150.0f)});
        // The y scale may be negative, so mirrored rectangles are covered too.
        o.transform().SetLocalScale({rng.Range(0.5f, 1.5f), rng.Range(-1.5f, 1.5f), 1.0f});
        // A switched-off canvas keeps everything that belongs to it from the pointer.
        if (kind == 2) o.AddComponent<engine::Canvas>().SetEnabled(rng.Range(0, 3) != 0);
        if (kind == 3) o.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(rng.Range(0, 2) == 0);
        if (kind >= 4) images.push_back(&o.AddComponent<Image>());
        // An inactive object stays in nodes and can still get children, which puts images under
        // inactive parents.
        if (kind == 9) o.SetActive(false);
    }
    // The chain hangs from whatever node came last and is not added to nodes; only its lowest
    // object carries an image.
    engine::GameObject* deep = nodes.back();
    for (int i = 0; i < 40; ++i) {
        deep = &deep->CreateChild("deep" + std::to_string(i));
        deep->AddComponent<RectTransform>().SetSizeDelta({990.0f, 990.0f});
    }
    images.push_back(&deep->AddComponent<Image>());

    // The reference answer for one image, worked out from the image upwards with nothing shared
    // between images.
    auto catches = [](Image* image, Vector2 at) {
        const engine::GameObject& o = image->gameObject();
        // Only the nearest canvas is asked: an enabled canvas nested under a disabled one still
        // lets its images catch.
        const auto* canvas = o.GetComponentInParent<engine::Canvas>();
        if (!image->isActiveAndEnabled() || !canvas || !canvas->isActiveAndEnabled()) return false;
        if (!image->GetComponent<RectTransform>()->screenRect().Contains(at)) return false;
        // The walk starts at the image's own object and goes up to the root; a single active group
        // that does not block is enough to rule the image out.
        for (const engine::GameObject* p = &o; p; p = p->parent())
            for (const auto* g : p->GetComponents<engine::CanvasGroup>())
                if (g->isActiveAndEnabled() && !g->blocksRaycasts()) return false;
        return true;
    };
    int hits = 0;
    for (int i = 0; i < 200; ++i) {
        const Vector2 at{rng.Range(0.0f, 1000.0f), rng.Range(0.0f, 1000.0f)};
        std::vector<Image*> found = events.RaycastAll(at);
        std::vector<Image*> expected;
        for (Image* image : images)
            if (catches(image, at)) expected.push_back(image);
        // RaycastAll answers topmost first and expected is in creation order, so both are sorted
        // by address. This compares which images are hit, and how often each is listed, but not
        // their stacking.
        std::sort(found.begin(), found.end());
        std::sort(expected.begin(), expected.end());
        ASSERT_EQ(found, expected) << "at " << at.x << ", " << at.y;
        EXPECT_EQ(OverAt(at), !expected.empty());
        hits += static_cast<int>(expected.size());
    }
    // Without this bound the comparison could pass on empty lists alone. It counts images, not
    // points: over 200 hits from 200 points means more than one image per point on average.
    EXPECT_GT(hits, 200) << "the points should hit something most of the time";
}

TEST_F(PointerOverUi, FollowsThePrimaryTouch) {
    auto& canvas = Canvas("c", 0);
    ImageAt(canvas, "panel", {200, 200}, {100, 100});
    // The touch lies inside the panel, which spans 150 to 250 on both axes; no pointer move is
    // made in this test.
    input.TouchBegin(3, {210, 190});
    scene.Step(enginetest::kFrame);
    EXPECT_TRUE(events.IsPointerOverUI());
}

}  // namespace
