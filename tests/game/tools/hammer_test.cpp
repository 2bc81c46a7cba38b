/*
 * Checks the angle of the hammer's head and the moment the callback runs, over swings of half a
 * second, or 32 frames. Blow, pull and push share one table and one loop; two further tests cover
 * a blow without a callback and a hammer without a head. Make keeps the latest head in a member,
 * and Angle reads that one.
 */
#include "game/tools/hammer.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/math/mathf.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

using tools_test::ToolWorld;

class HammerTest : public ToolWorld {
protected:
    Hammer& Make(bool withHead) {
        auto& object = scene.CreateObject("Hammer");
        Hammer& made = object.AddComponent<Hammer>();
        if (withHead) {
            head = &object.CreateChild("head");
            made.rotatingPlier = head;
        }
        return made;
    }

    // The head's world angle about one axis, in (-180, 180].
    float Angle(int axis) const {
        // A head at -15 degrees may read as 345; taking the difference from 0 gives -15 again.
        const engine::Vector3 euler = head->transform().eulerAngles();
        const float angle = axis == 0 ? euler.x : euler.z;
        return engine::Mathf::DeltaAngle(0.0f, angle);
    }

    engine::GameObject* head = nullptr;
};

// Wrapping each call in a function lets three different methods go through the same checks.
struct Swing {
    std::string name;
    std::function<void(Hammer&, std::function<void()>)> call;
    int axis;         // 0: x, 2: z
    float atQuarter;  // the angle after 0.25 s
    float atEnd;      // after 0.5 s, when the callback runs
};

TEST_F(HammerTest, EachSwingReachesItsAnglesOnTimeAndCallsBackOnceAtTheEnd) {
    const std::vector<Swing> swings = {
        {"a blow: in to -15 about z, then out to 50",
         [](Hammer& h, std::function<void()> cb) { h.Hammering(std::move(cb), engine::Ease::Linear); }, 2,
         -15.0f, 50.0f},
        {"pull: closes about x over the half second",
         [](Hammer& h, std::function<void()> cb) { h.Pull(std::move(cb), engine::Ease::Linear); }, 0, -7.5f,
         -15.0f},
        {"push: opens about x over the half second",
         [](Hammer& h, std::function<void()> cb) { h.Push(std::move(cb), engine::Ease::Linear); }, 0, 25.0f,
         50.0f},
    };
    for (const Swing& swing : swings) {
        SCOPED_TRACE(swing.name);
        Hammer& hammer = Make(true);
        int calls = 0;
        swing.call(hammer, [&calls] { ++calls; });
        // Frame 16 is 0.25 s. With linear easing, pull and push are half way, -7.5 of -15 and 25
        // of 50, while the blow is at its turning point.
        Frames(16);
        EXPECT_NEAR(Angle(swing.axis), swing.atQuarter, 1e-3f);
        Frames(15);
        EXPECT_EQ(calls, 0) << "not before the half second";
        Frames(1);
        EXPECT_NEAR(Angle(swing.axis), swing.atEnd, 1e-3f);
        EXPECT_EQ(calls, 1);
        Frames(32);
        EXPECT_EQ(calls, 1);
        engine::Destroy(hammer.gameObject());
        Frames(1);
    }
}

TEST_F(HammerTest, ABlowWithoutACallbackOnlySwings) {
    // An empty std::function throws when called, so the blow must not call it.
    Make(true).Hammering({}, engine::Ease::OutBounce);
    Frames(32);
    EXPECT_NEAR(Angle(2), 50.0f, 1e-3f);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "Hammer"));
}

TEST_F(HammerTest, WithoutAHeadTheCallbackStillFollowsAfterTheBlowsLength) {
    Hammer& hammer = Make(false);
    int calls = 0;
    hammer.Hammering([&calls] { ++calls; }, engine::Ease::OutBounce);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no head to swing"));
    // The callback still comes at frame 32, so a caller waiting for it is not left hanging.
    Frames(31);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
