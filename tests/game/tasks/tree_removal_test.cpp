// The tree shaken and pulled out of the ground by authored wiring.
#include "game/tasks/level2/tree_removal.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/time.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

namespace Level2 = Quillon::Velvane::Level2;
using engine::Quaternion;
using engine::Vector3;
using tools_test::kFrame;
using tools_test::ToolWorld;

// Steps a single tree frame by frame and compares its pose with values worked out from the
// settings below, so changing a setting here means working out the expected numbers again.
class TreeRemovalTest : public ToolWorld {
protected:
    TreeRemovalTest() {
        auto& object = scene.CreateObject("tree");
        object.transform().SetPosition(kStart);
        object.transform().SetRotation(Quaternion::Euler(0, 0, 30));
        tree = &object.AddComponent<Level2::TreeRemoval>();
        tree->rotationAngle = 45;
        tree->pullOutDistance = 2;
        // The direction has length 5, so it also checks that only its heading counts: (0.6, 0.8)
        // times the distance 2 is (1.2, 1.6), and from (1, -2) the tree ends at (2.2, -0.4). The
        // turn goes from 30 to 30 + 45 = 75 degrees.
        tree->pullOutDirection = {3, 4, 0};
        tree->onComplete.AddAuthored([this] { ++completions; });
        // Lets the tree have its first frame before any test starts the animation.
        Frames(1);
    }

    Vector3 Position() const { return tree->transform().position(); }
    float Turn() const { return tree->transform().eulerAngles().z; }

    static constexpr Vector3 kStart{1, -2, 0};
    Level2::TreeRemoval* tree = nullptr;
    int completions = 0;
};

TEST_F(TreeRemovalTest, ShakesThenPullsOutInASecondAndCompletesOnceTwoSecondsAfterTheShake) {
    tree->StartAnimation();
    // A call during the animation must change nothing. The single completion and the single
    // pull-out checked below depend on that.
    tree->StartAnimation();
    EXPECT_TRUE(tree->isAnimating);
    int frame = 0;
    int shakeEnd = -1;
    // The limit turns an animation that never completes into a failed assertion instead of an
    // endless loop.
    while (completions == 0 && frame < 400) {
        Frames(1);
        ++frame;
        const bool shaking = frame * kFrame < tree->shakeDuration;
        if (shaking) {
            // Sideways only, by the sine of the game clock since start-up.
            const float sway = std::sin(engine::Time::time() * tree->shakeSpeed) * tree->shakeIntensity;
            EXPECT_NEAR(Position().x, kStart.x + sway, 1e-5f) << "frame " << frame;
            EXPECT_EQ(Position().y, kStart.y);
            EXPECT_NEAR(Turn(), 30, 1e-3f);
        } else if (shakeEnd < 0) {
            shakeEnd = frame;
        }
        // Counting the frame at shakeEnd as the first, this is the 64th, which makes one second.
        // The tree is then already in its end pose, and completion follows a second later.
        if (shakeEnd > 0 && frame - shakeEnd == 63) {
            EXPECT_NEAR(Position().x, 2.2f, 1e-5f) << "pulled out after one second";
            EXPECT_NEAR(Position().y, -0.4f, 1e-5f);
            EXPECT_NEAR(Turn(), 75, 1e-3f);
        }
    }
    ASSERT_EQ(completions, 1);
    EXPECT_EQ((frame - shakeEnd) * kFrame, 2.0) << "2 s after the shake";
    EXPECT_EQ(shakeEnd * kFrame, tree->shakeDuration);
    EXPECT_TRUE(Vector3::Approximately(Position(), kStart + Vector3(0.6f, 0.8f, 0) * 2.0f)) << "the end pose";
    EXPECT_TRUE(Quaternion::Approximately(tree->transform().rotation(), Quaternion::Euler(0, 0, 75)));
    EXPECT_FALSE(tree->isAnimating);
    Frames(200);
    EXPECT_EQ(completions, 1) << "the second call was ignored";

    // The new run starts from the pose the first one left: x goes from 2.2 to 2.2 + 1.2 = 3.4 and
    // the turn from 75 to 75 + 45 = 120.
    tree->StartAnimation();
    Frames(200);
    EXPECT_EQ(completions, 2) << "a later call animates again";
    EXPECT_NEAR(Position().x, 3.4f, 1e-5f) << "from where the tree stood";
    EXPECT_NEAR(Turn(), 120, 1e-3f);
}

TEST_F(TreeRemovalTest, WithoutADirectionTheTreeOnlyTurns) {
    // The second direction is not zero but too short to give a heading, and must be treated like
    // the first. Scaled up to the pull-out distance it would move the tree two units along x.
    for (const Vector3 direction : {Vector3(0, 0, 0), Vector3(1e-6f, 0, 0)}) {
        SCOPED_TRACE(direction.x);
        tree->transform().SetPosition(kStart);
        tree->pullOutDirection = direction;
        tree->StartAnimation();
        Frames(200);
        EXPECT_EQ(Position(), kStart);
        EXPECT_NEAR(Turn(), 75, 1e-3f);
        // The turn adds to whatever is there, so without this reset the second pass would end at
        // 120 degrees instead of 75.
        tree->transform().SetRotation(Quaternion::Euler(0, 0, 30));
    }
    EXPECT_EQ(completions, 2);
}

}  // namespace
