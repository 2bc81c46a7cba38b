/*
 * Checks five small screen components on a scene stepped at 1/64 s: a delayed switch-off, a panel
 * fitted to its rows, a pop-in by scale, a steady rotation and a canvas lookup. The first three
 * start their work when they are switched on, so their tests build the object switched off, set it
 * up and then switch it on. Several tests switch it off and on again midway, to show that nothing
 * is carried over from the earlier run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/render/screen.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "game/screens/auto_disable.hpp"
#include "game/screens/auto_resize_panel.hpp"
#include "game/screens/autorotate.hpp"
#include "game/screens/canvas_render_mode.hpp"
#include "game/screens/ui_enable.hpp"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

constexpr double kFrame = 1.0 / 64;

class SmallBehaviours : public ::testing::Test {
protected:
    // The screen size is static state, so it is set for each test and does not depend on what ran
    // before.
    SmallBehaviours() { engine::Screen::Set(1080, 1920); }

    // Rounds to the nearest whole frame: 0.1 s is 6.4 frames and runs 6, 0.9 s is 57.6 and runs
    // 58.
    void Run(double seconds) {
        for (int frames = static_cast<int>(seconds / kFrame + 0.5); frames > 0; --frames) scene.Step(kFrame);
    }
    double Now() const { return engine::Time::timeAsDouble(); }

    engine::LogCapture log;
    engine::Scene scene;
};

TEST_F(SmallBehaviours, AutoDisableWaitsItsFullDelayAfterEverySwitchOn) {
    auto& banner = scene.CreateObject("banner");
    banner.SetActive(false);
    banner.AddComponent<AutoDisable>().delay = 1.0f;
    banner.SetActive(true);
    Run(0.5);
    banner.SetActive(false);
    Run(0.1);
    banner.SetActive(true);
    // The second switch-on comes at about 0.6 s. A timer left over from the first would fire at 1
    // s, only 0.4 s from here.
    const double on = Now();
    // -1 stands for not yet off. If the 200 frames (about 3.1 s) pass without a switch-off, it
    // stays and the check below fails.
    double off = -1;
    for (int frame = 0; frame < 200 && off < 0; ++frame) {
        scene.Step(kFrame);
        if (!banner.activeSelf()) off = Now();
    }
    // The switch-off can only land on a frame, hence the margin of one and a half frames.
    EXPECT_NEAR(off - on, 1.0, 1.5 * kFrame) << "at 1.6 s, not at 1 s";
}

// A panel on a canvas holding a vertical layout (padding 10 and 10, spacing
// 5) whose rows the panel is fitted to.
class PanelFit : public SmallBehaviours {
protected:
    // The panel stays off until a test has added its rows. The list's anchors span the panel and
    // its size delta is zero, so it takes the panel's size, which starts at 600 by 50.
    PanelFit() {
        auto& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.AddComponent<engine::RectTransform>();
        panelObject = &canvas.CreateChild("Panel");
        panelObject->SetActive(false);
        panel = &panelObject->AddComponent<engine::RectTransform>();
        panel->SetSizeDelta({600, 50});
        auto& list = panelObject->CreateChild("List");
        auto& listRect = list.AddComponent<engine::RectTransform>();
        listRect.SetAnchorMin({0, 0});
        listRect.SetAnchorMax({1, 1});
        listRect.SetSizeDelta({0, 0});
        layout = &list.AddComponent<engine::VerticalLayoutGroup>();
        layout->padding = {0, 0, 10, 10};
        layout->spacing = 5;
        fit = &panelObject->AddComponent<AutoResizePanel>();
        fit->layoutGroup = layout;
        fit->panelRect = panel;
    }

    GameObject& Row(float height, bool on = true) {
        GameObject& row = layout->gameObject().CreateChild("Row");
        row.AddComponent<engine::RectTransform>().SetSizeDelta({500, height});
        row.SetActive(on);
        return row;
    }

    float Height() const { return panel->size().y; }

    GameObject* panelObject = nullptr;
    engine::RectTransform* panel = nullptr;
    engine::VerticalLayoutGroup* layout = nullptr;
    AutoResizePanel* fit = nullptr;
};

TEST_F(PanelFit, FitsTheHeightToExactlyTheRowsTheLayoutStacks) {
    struct Case {
        std::vector<float> heights;
        std::vector<bool> on;
        float height;
    };
    // Expected height is 20 of padding, plus the rows that are on, plus 5 between neighbours. The
    // first case gives 20 + 200 + 2 * 5 = 230; with no row on, only the padding is left.
    const Case cases[] = {
        {{100, 50, 50}, {true, true, true}, 230},
        {{100, 40, 60}, {true, false, true}, 185},  // rows 0 and 2: 20 + 160 + 5
        {{70}, {true}, 90},
        {{70}, {false}, 20},
    };
    for (const Case& c : cases) {
        while (layout->gameObject().childCount() > 0) scene.DestroyImmediate(layout->gameObject().child(0));
        for (std::size_t i = 0; i < c.heights.size(); ++i) Row(c.heights[i], c.on[i]);
        panelObject->SetActive(true);
        scene.Step(kFrame);
        EXPECT_EQ(Height(), c.height) << c.heights.size() << " rows";
        EXPECT_EQ(panel->size().x, 600) << "the width stays";
        // Switched off so that the next case begins with a switch-on, which is what opens the time
        // for fitting.
        panelObject->SetActive(false);
    }
    // The last case's row is still in the list but switched off, so the padding alone makes up the
    // height.
    layout->gameObject().CreateChild("no rect");
    panelObject->SetActive(true);
    scene.Step(kFrame);
    EXPECT_EQ(Height(), 20) << "a child without a rect transform is no row";
}

TEST_F(PanelFit, FitsOnlyDuringTheFirstSecondAfterEachSwitchOn) {
    Row(100);
    GameObject& late = Row(40, false);
    panelObject->SetActive(true);
    Run(0.5);
    late.SetActive(true);
    scene.Step(kFrame);
    // 20 of padding, rows of 100 and 40, and one gap of 5.
    EXPECT_EQ(Height(), 165) << "a row switched on within the second";
    late.SetActive(false);
    // With the 0.5 s and the single frame before it, this reaches about 1.27 s. The height has
    // gone back to 120 while fitting was still on, and stays there.
    Run(0.75);
    late.SetActive(true);
    Run(0.25);
    EXPECT_EQ(Height(), 120) << "the second is over: the late row is not measured";
    EXPECT_FALSE(fit->run);

    panelObject->SetActive(false);
    panelObject->SetActive(true);
    scene.Step(kFrame);
    EXPECT_EQ(Height(), 165) << "every switch-on opens a fresh second";
    fit->SetEnabled(false);
    // A second that kept counting from the switch-on would be over by the final check: one frame,
    // 0.9 s and 0.5 s make about 1.42 s.
    Run(0.9);
    fit->SetEnabled(true);
    Run(0.5);
    EXPECT_TRUE(fit->run) << "a component switched off and on gets a whole second again";
}

TEST_F(PanelFit, WarnsWithoutItsLayoutOrPanel) {
    fit->layoutGroup = nullptr;
    panelObject->SetActive(true);
    scene.Step(kFrame);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "lacks its layout group or its panel"));
    // The panel keeps the height the fixture gave it.
    EXPECT_EQ(Height(), 50);
}

TEST_F(SmallBehaviours, UiEnablePopsInToAUniformScaleEveryTimeItIsSwitchedOn) {
    auto& button = scene.CreateObject("button");
    button.SetActive(false);
    // The scales differ by axis, yet the pop-in ends at 2 on all three: the y and z of 1 are not
    // brought back.
    button.transform().SetLocalScale({2, 1, 1});
    auto& pop = button.AddComponent<UiEnable>();
    pop.delay = 0.25f;
    button.SetActive(true);
    EXPECT_EQ(button.transform().localScale(), Vector3(0, 0, 0));
    // The delay, then 0.4 s of growth, then one frame to spare for rounding.
    Run(0.25 + 0.4 + kFrame);
    EXPECT_EQ(button.transform().localScale(), Vector3(2, 2, 2));

    // Off and on again during the delay, then while growing: each time the same size.
    for (double at : {0.1, 0.4}) {
        button.SetActive(false);
        button.SetActive(true);
        // 0.1 s falls within the 0.25 s delay, and 0.4 s is 0.15 s into the growth. The target
        // must remain the full size and not the partial scale the object has at that moment.
        Run(at);
        button.SetActive(false);
        button.SetActive(true);
        EXPECT_EQ(button.transform().localScale(), Vector3(0, 0, 0));
        Run(0.25 + 0.4 + kFrame);
        EXPECT_EQ(button.transform().localScale(), Vector3(2, 2, 2)) << "switched again at " << at;
    }

    pop.duration = 0;
    pop.delay = 0;
    button.SetActive(false);
    button.SetActive(true);
    scene.Step(kFrame);
    EXPECT_EQ(button.transform().localScale(), Vector3(2, 2, 2)) << "duration 0: in at the first step";
}

TEST_F(SmallBehaviours, AutorotateTurnsAboutTheObjectsOwnAxesAndStandsStillAtTimeScaleZero) {
    auto& parent = scene.CreateObject("parent");
    // The turned parent and the tilted child set the object's own axes apart from the world's, so
    // a turn about the wrong ones would show.
    parent.transform().SetEulerAngles({0, 0, 90});
    auto& world = parent.CreateChild("world");
    world.transform().SetLocalEulerAngles({30, 0, 0});
    auto& worldSpin = world.AddComponent<Autorotate>();
    worldSpin.rotationSpeed = {0, 64, 0};
    auto& local = parent.CreateChild("local");
    auto& localSpin = local.AddComponent<Autorotate>();
    localSpin.rotationSpeed = {0, 0, 90};
    localSpin.localSpace = true;
    EXPECT_EQ(localSpin.Trans(), &local.transform());

    const Quaternion worldStart = world.transform().rotation();
    Run(0.25);
    // 64 degrees a second for 0.25 s is 16 degrees. Multiplying on the right turns about the
    // object's own axes, even though localSpace was not set here.
    EXPECT_TRUE(Quaternion::Approximately(world.transform().rotation(),
                                          worldStart * Quaternion::Euler(0, 16, 0), 1e-4f));
    EXPECT_TRUE(
        Quaternion::Approximately(local.transform().localRotation(), Quaternion::Euler(0, 0, 22.5f), 1e-4f));

    engine::Time::SetTimeScale(0);
    const Quaternion still = local.transform().localRotation();
    Run(1.0);
    EXPECT_EQ(local.transform().localRotation(), still);
    // Time scale is static too: left at 0, it would also freeze the rest of this test.
    engine::Time::SetTimeScale(1);

    auto& other = scene.CreateObject("other");
    // The component stays on its own object but now turns another one: 90 degrees in 1 s, while
    // its former target keeps still.
    localSpin.SetTrans(&other.transform());
    Run(1.0);
    EXPECT_TRUE(
        Quaternion::Approximately(other.transform().localRotation(), Quaternion::Euler(0, 0, 90), 1e-4f));
    EXPECT_EQ(local.transform().localRotation(), still) << "only its transform turns";
}

TEST_F(SmallBehaviours, CanvasRenderModeFindsACanvasAddedAfterAnEmptyRead) {
    auto& object = scene.CreateObject("screen");
    auto& mode = object.AddComponent<CanvasRenderMode>();
    // This empty result must not be remembered as the answer. The next read searches again and
    // keeps the canvas it finds.
    EXPECT_EQ(mode.ThisCanvas(), nullptr);
    auto& canvas = object.AddComponent<engine::Canvas>();
    EXPECT_EQ(mode.ThisCanvas(), &canvas);
    EXPECT_EQ(mode.mThisCanvas.get(), &canvas);
}

}  // namespace
