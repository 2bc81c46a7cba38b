/*
 * Tests the component that owns a tween built by a factory function. The fixture supplies a
 * delayed fade and counts its completions, and the tests step the scene to see when the component
 * plays, rewinds, rebuilds or ends that tween.
 */
#include <gtest/gtest.h>

#include "engine/tween/tween_animation.hpp"
#include "engine/tween/tweens.hpp"
#include "tests/engine/tween/tween_fixture.hpp"

namespace {

using engine::GameObject;
using engine::TweenAnimation;
using engine::Tweens;
using tween_test::FakeCanvasGroup;
using tween_test::TweenTest;

class TweenAnimations : public TweenTest {
protected:
    // A cover that fades out over 0.5 s after 0.25 s, counting completions.
    TweenAnimation& Cover(GameObject& obj, bool autoPlay) {
        auto& group = obj.AddComponent<FakeCanvasGroup>();
        (void)group;
        return obj.AddComponent<TweenAnimation>(
            [this](GameObject& o) {
                // One play lasts 0.25 + 0.5 = 0.75 s, the figure the run times below are built on.
                // The callbacks are set in here so that a tween made afresh has them too.
                return Tweens::Fade(*o.GetComponent<FakeCanvasGroup>(), 0.0f, 0.5)
                    .SetDelay(0.25)
                    .OnComplete([this] { ++completions; });
            },
            autoPlay);
    }
    int completions = 0;
};

TEST_F(TweenAnimations, PlaysOnEnableAndRestartsFromItsBeginning) {
    auto& obj = Make();
    auto& cover = Cover(obj, true);
    auto& group = *obj.GetComponent<FakeCanvasGroup>();
    Run(0.75);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(cover.tween().IsActive()) << "kept for the next restart";

    cover.Restart();
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f) << "back to its start value at once";
    Run(0.25);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f) << "its delay runs again";
    Run(0.5);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenAnimations, RestartMidwayStartsOver) {
    auto& obj = Make();
    auto& cover = Cover(obj, true);
    Run(0.5);
    cover.Restart();
    // One second has passed in all, but only 0.25 s of the new fade, so nothing may have completed
    // yet.
    Run(0.5);
    EXPECT_EQ(completions, 0);
    Run(0.25);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimations, WithoutAutoPlayItWaitsForADemand) {
    auto& obj = Make();
    auto& cover = Cover(obj, false);
    // Longer than a whole play, so a tween started by mistake would show.
    Run(1.0);
    EXPECT_FALSE(cover.tween().IsActive());
    EXPECT_FLOAT_EQ(obj.GetComponent<FakeCanvasGroup>()->alpha(), 1.0f);
    cover.Restart();
    Run(0.75);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimations, KilledFromOutsideItIsMadeAfreshOnRestart) {
    auto& obj = Make();
    auto& cover = Cover(obj, true);
    Run(0.5);
    // The kill goes by target, behind the component's back. Restart then has no live tween to
    // rewind and must call the factory again.
    Tweens::KillAll(*obj.GetComponent<FakeCanvasGroup>());
    EXPECT_FALSE(cover.tween().IsActive());
    cover.Restart();
    Run(0.75);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenAnimations, EndsWithItsComponent) {
    auto& obj = Make();
    auto& other = Make("other");
    // The tween moves another object, which stays alive, so only the component's end can stop it.
    auto& anim = obj.AddComponent<TweenAnimation>([&](GameObject&) {
        return Tweens::Move(other.transform(), {1, 0, 0}, 1.0);
    });
    Run(0.25);
    // A copy of the handle, since the component cannot be asked once it is destroyed.
    engine::Tween t = anim.tween();
    engine::DestroyImmediate(anim);
    EXPECT_FALSE(t.IsActive());
}

}  // namespace
