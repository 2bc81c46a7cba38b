// A relative local move played from its offset: tools slide in from beside
// their place, so the jump must come at once and the end must be exactly the
// place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/tweens.hpp"
#include "tests/engine/tween/tween_fixture.hpp"

namespace {

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;
using tween_test::TweenTest;

class LocalMoveFromOffset : public TweenTest {
protected:
    // A child whose parent is scaled, so local and world positions differ.
    engine::GameObject& Child(Vector3 local) {
        // A local x maps to world 10 + 2x, so a mix-up of the two spaces changes the numbers.
        auto& parent = Make("parent");
        parent.transform().SetPosition({10, 0, 0});
        parent.transform().SetLocalScale({2, 2, 2});
        auto& child = scene.CreateObject("tool", &parent);
        child.transform().SetLocalPosition(local);
        return child;
    }
};

TEST_F(LocalMoveFromOffset, JumpsInTheCallAndEndsExactlyAtThePlaceItLeft) {
    auto& tool = Child({0.3f, 1.7f, -0.1f});
    Tweens::LocalMoveFromOffset(tool.transform(), {-25, 0, 0}, 0.5).SetEase(Ease::Linear);
    // The call itself has moved the tool to local x -24.7, which is world 10 - 49.4 = -39.4.
    EXPECT_EQ(tool.transform().localPosition(), Vector3(0.3f - 25.0f, 1.7f, -0.1f)) << "before any frame";
    EXPECT_FLOAT_EQ(tool.transform().position().x, 10.0f + 2.0f * (0.3f - 25.0f)) << "the offset is local";
    Run(0.25);
    // Half of the linear slide leaves half of the offset: 0.3 - 12.5 = -12.2.
    EXPECT_NEAR(tool.transform().localPosition().x, 0.3f - 12.5f, 1e-4f);
    Run(0.25);
    // Compared exactly: 0.3f - 25 loses low bits in float, so adding 25 back would miss the place.
    // The end has to come from the remembered value.
    EXPECT_EQ(tool.transform().localPosition(), Vector3(0.3f, 1.7f, -0.1f));
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(LocalMoveFromOffset, KilledHalfwayItStaysWhereItWas) {
    auto& tool = Child({0, 0, 0});
    Tween slide = Tweens::LocalMoveFromOffset(tool.transform(), {25, 0, 0}, 0.5).SetEase(Ease::Linear);
    Run(0.25);
    slide.Kill();
    // More than the time that was left, so a slide still alive would reach 0, and a kill that
    // completed would already be there.
    Run(0.5);
    EXPECT_NEAR(tool.transform().localPosition().x, 12.5f, 1e-4f);
}

TEST_F(LocalMoveFromOffset, WaitsAtTheOffsetThroughItsDelayAndTakesLoopsAndCallbacks) {
    auto& tool = Child({1, 0, 0});
    // The delay lasts to 0.25 s, the way in to 0.5 s and the Yoyo way out to 0.75 s. With two
    // loops the tween therefore ends at the offset, not at the place.
    Tweens::LocalMoveFromOffset(tool.transform(), {0, 4, 0}, 0.25)
        .SetEase(Ease::Linear)
        .SetDelay(0.25)
        .SetLoops(2, LoopType::Yoyo)
        .OnStart([this] { log.push_back("start"); })
        .OnComplete([this] { log.push_back("complete"); });
    Run(0.25);
    EXPECT_EQ(tool.transform().localPosition(), Vector3(1, 4, 0)) << "through the delay";
    Run(0.25);
    EXPECT_EQ(tool.transform().localPosition(), Vector3(1, 0, 0)) << "back at its place";
    Run(0.25);
    EXPECT_EQ(tool.transform().localPosition(), Vector3(1, 4, 0)) << "and out again";
    // Two loops still give one start and one completion.
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
}

}  // namespace
