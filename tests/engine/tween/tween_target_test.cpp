/*
 * Checks how tweens are tied to the objects and components they drive. The tests start tweens on
 * fake targets, step the scene with the fixture's Run or scene.Step, then compare property values,
 * handle state and the callback names gathered in the shared `log`. They cover targets that are
 * destroyed, inactive or passed to KillAll, and then the values that fades, camera size and
 * anchored position reach. Callbacks hold references to the fixture or to test locals, so these
 * must outlive the scene steps.
 */
#include <gtest/gtest.h>

#include "engine/tween/tweens.hpp"
#include "tests/engine/tween/tween_fixture.hpp"

namespace {

using engine::Color;
using engine::Ease;
using engine::Tween;
using engine::Tweens;
using engine::Vector2;
using engine::Vector3;
using tween_test::FakeCamera;
using tween_test::FakeCanvasGroup;
using tween_test::FakeRect;
using tween_test::FakeSprite;
using tween_test::kFrame;
using tween_test::TweenTest;

// Each fake meets the concept of the property it offers. The two negative checks keep colour and
// alpha targets apart, since Fade is called below with both kinds.
static_assert(engine::ColorTweenTarget<FakeSprite>);
static_assert(engine::AlphaTweenTarget<FakeCanvasGroup>);
static_assert(engine::OrthographicSizeTweenTarget<FakeCamera>);
static_assert(engine::AnchoredPositionTweenTarget<FakeRect>);
static_assert(!engine::ColorTweenTarget<FakeCanvasGroup>);
static_assert(!engine::AlphaTweenTarget<FakeSprite>);

class TweenTargets : public TweenTest {
protected:
    // Every callback kind of a tween, noted in `log`.
    Tween Watched(Tween t, const std::string& name) {
        // A Tween acts as a handle: callers below drop the returned value, and the callbacks still
        // reach the running tween. `name` is copied into each lambda because the argument is often
        // a temporary.
        return t.OnStart([this, name] { log.push_back(name + ".start"); })
            .OnUpdate([this, name] { log.push_back(name + ".update"); })
            .OnLoopComplete([this, name] { log.push_back(name + ".loop"); })
            .OnComplete([this, name] { log.push_back(name + ".complete"); });
    }
};

enum class DestroyHow { AtFrameEnd, Immediately, ComponentOnly };

class DestroyedTarget : public TweenTargets, public ::testing::WithParamInterface<DestroyHow> {};

TEST_P(DestroyedTarget, EndsItsTweensSilently) {
    auto& obj = Make();
    auto& sprite = obj.AddComponent<FakeSprite>();
    Tween move = Tweens::Move(obj.transform(), {1, 0, 0}, 1.0);
    Tween fade = Tweens::Fade(sprite, 0.0f, 1.0);
    Tween call = Tweens::DelayedCall(sprite, 1.0, [this] { log.push_back("call"); });
    // The sequence is given no target itself. It must end because the one tween in it drives the
    // transform of the destroyed object.
    auto s = Tweens::Sequence();
    s.Append(Tweens::Scale(obj.transform(), 2.0f, 1.0));
    Run(0.5);
    // Move and the sequence depend on the object's transform, so they end only if the whole object
    // goes. Fade and the delayed call are bound to the sprite and end in all three cases.
    const bool objectGoes = GetParam() != DestroyHow::ComponentOnly;
    std::vector<Tween*> ending{&fade, &call};
    if (objectGoes) ending.insert(ending.end(), {&move, static_cast<Tween*>(&s)});
    // Watching starts after half a second, when the start callbacks are already past. Whatever
    // lands in `log` from here on was therefore raised by the destruction or by a tween that
    // outlived it.
    for (Tween* t : ending) Watched(*t, "t");

    switch (GetParam()) {
        case DestroyHow::AtFrameEnd:
            engine::Destroy(obj);
            break;
        case DestroyHow::Immediately:
            engine::DestroyImmediate(obj);
            break;
        case DestroyHow::ComponentOnly:
            engine::DestroyImmediate(sprite);
            break;
    }
    // With the 0.5 s already run this reaches 1.5 s, past the 1 s length of every tween here, so a
    // survivor would have logged its completion.
    Run(1.0);
    EXPECT_TRUE(log.empty()) << log.front();
    for (Tween* t : ending) EXPECT_FALSE(t->IsActive());
    // Losing the sprite must not disturb a tween on the transform of the same object: move runs to
    // its end and goes inactive by completing.
    if (!objectGoes) {
        EXPECT_EQ(obj.transform().position(), Vector3(1, 0, 0));
        EXPECT_FALSE(move.IsActive()) << "completed";
    }
}

INSTANTIATE_TEST_SUITE_P(Tweens, DestroyedTarget,
                         ::testing::Values(DestroyHow::AtFrameEnd, DestroyHow::Immediately,
                                           DestroyHow::ComponentOnly));

// Destroys an object from inside a tween callback of that object.
TEST_F(TweenTargets, CallbackThatDestroysItsTargetEndsTheTweenThere) {
    auto& obj = Make();
    // Three loops of 0.5 s end at 1.5 s, so the single 2 s step below would cross all of them. The
    // first loop callback destroys the target, which must stop the remaining loops and the
    // completion within that same step.
    Tween t = Tweens::Move(obj.transform(), {1, 0, 0}, 0.5).SetLoops(3);
    t.OnLoopComplete([&] {
         log.push_back("loop");
         engine::DestroyImmediate(obj);
     }).OnComplete([this] { log.push_back("complete"); });
    scene.Step(2.0);  // one step across every loop
    EXPECT_EQ(log, std::vector<std::string>{"loop"});
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTargets, TweensKeepRunningOnInactiveTargets) {
    auto& parent = Make("parent");
    auto& child = scene.CreateObject("child", &parent);
    // Switching off the parent makes the child inactive in the hierarchy too, though its own flag
    // is untouched.
    parent.SetActive(false);
    Tweens::LocalMove(child.transform(), {2, 0, 0}, 0.5);
    Run(0.5);
    EXPECT_EQ(child.transform().localPosition(), Vector3(2, 0, 0));
}

TEST_F(TweenTargets, KillAllEndsOnlyTheTweensOfThatTarget) {
    auto& a = Make("a");
    auto& b = Make("b");
    auto& sprite = a.AddComponent<FakeSprite>();
    Tween moveA = Tweens::Move(a.transform(), {1, 0, 0}, 1.0);
    Tween spinA = Tweens::Rotate(a.transform(), {0, 0, 90}, 1.0);
    Tween fadeA = Tweens::Fade(sprite, 0.0f, 1.0);
    Tween moveB = Tweens::Move(b.transform(), {1, 0, 0}, 1.0);
    Tween free = Tweens::Value(0.0f, 1.0f, 1.0, [](float) {});
    Run(0.25);
    // KillAll returns how many tweens it ended: the move and the rotation share this transform as
    // target. The default is to stop them where they are.
    EXPECT_EQ(Tweens::KillAll(a.transform()), 2);
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_FALSE(spinA.IsActive());
    EXPECT_TRUE(fadeA.IsActive()) << "the sprite is a target of its own";
    EXPECT_TRUE(moveB.IsActive());
    EXPECT_TRUE(free.IsActive());
    // Passing true completes the fade instead of stopping it at a quarter of its time, so alpha
    // lands on 0.
    EXPECT_EQ(Tweens::KillAll(sprite, true), 1);
    EXPECT_FLOAT_EQ(sprite.color().a, 0.0f);
}

TEST_F(TweenTargets, KillAllWithCompleteFinishesThemWithCallbacks) {
    auto& obj = Make();
    Watched(Tweens::Move(obj.transform(), {4, 0, 0}, 1.0), "move");
    Watched(
        Tweens::LocalMove(obj.transform(), {0, 1, 0}, 1.0).SetRelative().SetLoops(-1, engine::LoopType::Yoyo),
        "bob");
    Run(kFrame);
    // The first frame has already logged start and update entries; dropping them leaves just what
    // KillAll raises.
    log.clear();
    EXPECT_EQ(Tweens::KillAll(obj.transform(), true), 2);
    // The move reports its last loop, then the final update, then completion. The endless tween
    // has no end to jump to, so it counts among the two killed but logs nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"move.loop", "move.update", "move.complete"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTargets, ValueTweenWithATargetStopsCallingItsSetterOnceTheTargetIsGone) {
    auto& screen = Make("screen");
    int calls = 0;
    Tweens::Value(0.0f, 1.0f, 1.0, [&](float) { ++calls; }).SetTarget(screen);
    Run(0.25);
    const int before = calls;
    engine::Destroy(screen);
    // Destroy takes the object away at the end of the frame, yet the setter must not run even in
    // the first step after the call.
    Run(1.0);
    EXPECT_EQ(calls, before) << "like every timed step, a tween stops at the call to Destroy";
}

TEST_F(TweenTargets, FadeOfAColourKeepsItsHueAndCanvasGroupFadesItsAlpha) {
    auto& obj = Make();
    auto& sprite = obj.AddComponent<FakeSprite>();
    auto& group = obj.AddComponent<FakeCanvasGroup>();
    sprite.SetColor({0.25f, 0.5f, 0.75f, 1.0f});
    Tweens::Fade(sprite, 0.0f, 0.5).SetEase(Ease::Linear);
    Tweens::Fade(group, 0.25f, 0.5).SetEase(Ease::Linear);
    // Halfway through, the sprite's alpha is 0.5 between 1 and 0, and the group's is 1 - 0.75 *
    // 0.5 = 0.625.
    Run(0.25);
    EXPECT_EQ(sprite.color(), Color(0.25f, 0.5f, 0.75f, 0.5f));
    EXPECT_FLOAT_EQ(group.alpha(), 0.625f);
    Run(0.25);
    EXPECT_EQ(sprite.color(), Color(0.25f, 0.5f, 0.75f, 0.0f));
    EXPECT_FLOAT_EQ(group.alpha(), 0.25f);
}

TEST_F(TweenTargets, FadeFromJumpsToItsValueAndPulsesBackToTheOwnAlpha) {
    auto& sprite = Make().AddComponent<FakeSprite>();
    sprite.SetColor(Color::white().WithAlpha(0.8f));
    Tweens::FadeFrom(sprite, 0.4f, 0.5).SetEase(Ease::Linear).SetLoops(-1, engine::LoopType::Yoyo);
    // No step has run yet: the jump to 0.4 happens inside the FadeFrom call, and the alpha of 0.8
    // found there becomes the end value.
    EXPECT_FLOAT_EQ(sprite.color().a, 0.4f);
    Run(0.5);
    EXPECT_FLOAT_EQ(sprite.color().a, 0.8f);
    Run(0.5);
    EXPECT_FLOAT_EQ(sprite.color().a, 0.4f);
}

TEST_F(TweenTargets, OrthographicSizeAndAnchoredPosition) {
    auto& obj = Make();
    auto& camera = obj.AddComponent<FakeCamera>();
    auto& rect = obj.AddComponent<FakeRect>();
    Tweens::OrthographicSize(camera, 7.0f, 0.5).SetEase(Ease::OutBack);
    Tweens::AnchoredPosition(rect, {0, 200}, 0.5).SetEase(Ease::InBack);
    Run(0.25);
    EXPECT_NE(camera.orthographicSize(), 5.0f);
    Run(0.25);
    // Back eases leave the range between start and end on the way, so the exact comparisons show
    // that the last update lands on the end value itself.
    EXPECT_EQ(camera.orthographicSize(), 7.0f);
    EXPECT_EQ(rect.anchoredPosition(), Vector2(0, 200));
}

}  // namespace
