#include "game/tools/swipe_checker.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/time.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

using engine::Vector2;

// A checker lifting by speed x 1/64 s = exactly `lift` local units per swipe.
class SwipeTest : public tools_test::ToolWorld {
protected:
    SwipeChecker& MakeChecker(float lift = 1.0f, float posYtarget = 3.0f) {
        auto& object = scene.CreateObject("tarp");
        auto& checker = object.AddComponent<SwipeChecker>();
        checker.speed = lift * 64.0f;
        checker.posYtarget = posYtarget;
        checker.swipeDone.AddListener([this] { done.push_back(engine::Time::timeAsDouble()); }).Release();
        Frames(1);
        return checker;
    }

    // A press, then the pointer moved by `by` in `steps` frames, then the release.
    void Stroke(Vector2 by, int steps = 1, Vector2 from = {500, 500}) {
        input().Press(from);
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            input().Move(from + by * (static_cast<float>(i) / static_cast<float>(steps)));
            Frames(1);
        }
        input().Release(from + by);
        Frames(1);
    }

    static float Lifted(const SwipeChecker& checker) { return checker.transform().localPosition().y; }

    std::vector<double> done;
};

TEST_F(SwipeTest, AStrokeBeyondTwentyPixelsOnEitherAxisLiftsTheObjectWhateverItsDirection) {
    struct Case {
        Vector2 by;
        const char* logged;  // none: no swipe
    };
    const Case cases[] = {
        {{-15, 0}, nullptr}, {{0, 20}, nullptr},  {{-25, 0}, "Left"},   {{25, 0}, "Right"}, {{0, 25}, "Up"},
        {{0, -25}, "Down"},  {{25, 25}, "Right"}, {{-25, -25}, "Left"}, {{-10, 24}, "Up"},
    };
    for (const Case& c : cases) {
        SwipeChecker& checker = MakeChecker();
        log.Clear();
        Stroke(c.by);
        const bool swiped = c.logged != nullptr;
        EXPECT_EQ(Lifted(checker), swiped ? 1.0f : 0.0f) << c.by.x << ", " << c.by.y;
        EXPECT_EQ(checker.transform().localPosition().x, 0.0f) << "never sideways";
        if (swiped) {
            EXPECT_EQ(log.Count(c.logged), 1) << c.logged;
            EXPECT_EQ(log.Entries().size(), 1u) << c.logged;
        } else {
            EXPECT_TRUE(log.Entries().empty());
        }
        scene.DestroyImmediate(checker.gameObject());
    }
}

TEST_F(SwipeTest, AHeldStrokeCountsEachTwentyPixelsItCoversOrOnceAtReleaseWhenAskedTo) {
    for (bool onlyAtRelease : {false, true}) {
        SwipeChecker& checker = MakeChecker(0.25f, 10.0f);
        checker.detectSwipeOnlyAfterRelease = onlyAtRelease;
        log.Clear();
        Stroke({0, 100}, 20);
        EXPECT_EQ(log.Count("Up"), onlyAtRelease ? 1 : 4) << "only at release: " << onlyAtRelease;
        scene.DestroyImmediate(checker.gameObject());
    }
}

TEST_F(SwipeTest, ANegativeMinimumCountsEveryHeldFrameAndSpeedZeroNeverFinishes) {
    SwipeChecker& checker = MakeChecker(0.0f);
    checker.minDistanceForSwipe = -1.0f;
    input().Press({500, 500});
    Frames(10);
    EXPECT_EQ(log.Count("Left"), 10) << "no travel at all still counts, as horizontal";
    EXPECT_EQ(Lifted(checker), 0.0f);
    EXPECT_TRUE(checker.enabled());
}

TEST_F(SwipeTest, ReachingTheTargetStopsTheSwipesAndRaisesSwipeDoneOnceASecondLater) {
    SwipeChecker& checker = MakeChecker(1.0f, 2.0f);
    Stroke({0, 25});
    Stroke({0, 25});
    const double reached = engine::Time::timeAsDouble();
    EXPECT_EQ(Lifted(checker), 2.0f);
    EXPECT_FALSE(checker.enabled());
    EXPECT_TRUE(checker.gameObject().activeSelf());

    Stroke({0, 50});
    EXPECT_EQ(Lifted(checker), 2.0f) << "no swipe once done";
    Frames(70);
    ASSERT_EQ(done.size(), 1u);
    EXPECT_NEAR(done[0] - reached, 1.0, 1.5 / 64);
    EXPECT_FALSE(checker.gameObject().activeSelf());
}

}  // namespace
