// The second model's trash pile: tappable from StartTrash, cleared in one go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_log.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider_2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/tasks/tarsk/trash.hpp"
#include "game/tools/tarsk/tap_on_collider.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

using tools_test::kFrame;

// An event is noticed at the first frame after it, up to one frame late; the tiny addition absorbs
// rounding when the difference is exactly a frame.
constexpr double kSlack = kFrame + 1e-6;

// Each test makes one pile, and the pointers stay null until MakePile has run. The pile passes
// from StartTrash, which makes it tappable, to ClearnTrash, which pops the groups up, flies the
// pile off and raises onComplete.
class TarskTrashTest : public tools_test::ToolWorld {
protected:
    // A pile at (1, -1) of `groups` groups with sprites, its collider off as
    // authored, a tap target that clears it, and counters on its hooks.
    Tarsk::Trash& MakePile(int groups) {
        auto& o = scene.CreateObject("pile");
        o.transform().SetPosition({1, -1, 0});
        trash = &o.AddComponent<Tarsk::Trash>();
        collider = &o.AddComponent<engine::BoxCollider2D>();
        collider->SetSize({2, 1});
        collider->SetEnabled(false);
        // This is the path of a real tap: pointer, collider, onTap, ClearnTrash. While the
        // collider is off the chain is cut at its second link, which is how the pile ignores taps.
        o.AddComponent<Tarsk::TapOnCollider>().onTap.AddAuthored(engine::Ref<Tarsk::Trash>(trash),
                                                                 &Tarsk::Trash::ClearnTrash);
        mark = &o.CreateChild("ring");
        mark->SetActive(false);
        trash->circleMark = mark;
        for (int k = 0; k < groups; ++k) {
            auto& group = o.CreateChild("group " + std::to_string(k));
            group.AddComponent<engine::SpriteRenderer>().SetSprite(
                engine::Sprite::Create("piece", {0, 0, 50, 50}, 100));
            trash->trashGroups.push_back(&group);
        }
        // Despite its name this is where the flight ends, not an offset. From (1, -1) the pile
        // arrives at (4, 3), while an offset would have taken it to (5, 2).
        trash->moveDirection = {4, 3, 0};
        auto& source = o.CreateChild("sound").AddComponent<engine::AudioSource>();
        source.SetClip(engine::AudioClip::Create("rustle", 0.5f));
        trash->audioSource = &source;
        trash->onStart.AddListener([this] { ++started; }).Release();
        trash->onComplete
            .AddListener([this] {
                // Game time, the same clock the tests read into `from`. Whether the pile is off
                // has to be noted inside the hook, since a look afterwards could not tell if it
                // was switched off before or after onComplete.
                completedAt = engine::Time::timeAsDouble();
                offWhenCompleted = !trash->gameObject().activeSelf();
            })
            .Release();
        return *trash;
    }

    // The point is the middle of the 2 by 1 collider. Press and release each get a frame of their
    // own, so that both are seen.
    void TapPile() {
        input().Press(ScreenOf(1, -1));
        Frames(1);
        input().Release(ScreenOf(1, -1));
        Frames(1);
    }

    Tarsk::Trash* trash = nullptr;
    engine::BoxCollider2D* collider = nullptr;
    engine::GameObject* mark = nullptr;
    int started = 0;
    double completedAt = -1.0;
    bool offWhenCompleted = false;
};

// Taps three times: before StartTrash, after it, and once the pile has been cleared. Only the
// middle one may play the sound, so the count of plays stands for the number of clearings.
TEST_F(TarskTrashTest, ThePileAnswersTapsOnlyFromStartTrashToItsClearing) {
    MakePile(1);
    Frames(1);
    TapPile();
    EXPECT_TRUE(engine::AudioLog::Of(scene).plays().empty()) << "not yet tappable";

    ASSERT_TRUE(trash->CallOperation("StartTrash"));
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(mark->activeSelf());
    EXPECT_TRUE(collider->enabled());
    TapPile();
    EXPECT_EQ(engine::AudioLog::Of(scene).plays().size(), 1u);
    EXPECT_FALSE(mark->activeSelf());
    EXPECT_FALSE(collider->enabled());
    TapPile();
    EXPECT_EQ(engine::AudioLog::Of(scene).plays().size(), 1u) << "cleared once";
}

TEST_F(TarskTrashTest, GroupsPopUpInTurnAboveEachOtherThenFadeWhileThePileFliesAway) {
    MakePile(3);
    Frames(1);
    trash->StartTrash();
    const double from = engine::Time::timeAsDouble();
    trash->ClearnTrash();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(trash->trashGroups[static_cast<std::size_t>(k)]
                      ->GetComponent<engine::SpriteRenderer>()
                      ->sortingOrder(),
                  999 - k);
    // Here -1 means not holding the final scale. Any frame off 1.5 resets the entry, so a pop that
    // merely crosses 1.5 on its way up is forgotten.
    std::vector<double> popped(3, -1.0);
    double flightBegan = -1.0;
    const engine::Vector3 start = trash->transform().position();
    while (engine::Time::timeAsDouble() - from < 2.0) {
        Frames(1);
        const double t = engine::Time::timeAsDouble() - from;
        for (std::size_t k = 0; k < 3; ++k) {
            const engine::Vector3 scale = trash->trashGroups[k]->transform().localScale();
            if (scale != engine::Vector3(1.5f, 1.5f, 1.5f))
                popped[k] = -1.0;
            else if (popped[k] < 0)
                popped[k] = t;
        }
        // Only the first frame away from the starting position is kept.
        if (flightBegan < 0 && trash->transform().position() != start) flightBegan = t;
    }
    // OutBack overshoots, so a group holds 1.5 for good only from the end of its pop.
    EXPECT_NEAR(popped[0], 0.4, kSlack);
    EXPECT_NEAR(popped[1], 0.5, kSlack);
    EXPECT_NEAR(popped[2], 0.6, kSlack);
    // The flight is made as the last pop ends and moves from the next tween pass.
    EXPECT_NEAR(flightBegan, 0.6 + kFrame, kSlack);
    // Two frames of slack, because the flight itself begins a frame after it is made.
    EXPECT_NEAR(completedAt - from, 1.6, 2 * kSlack);
    EXPECT_TRUE(offWhenCompleted);
    tools_test::ExpectAt(trash->transform().position(), {4, 3, 0});
    for (const auto& group : trash->trashGroups)
        EXPECT_EQ(group->GetComponent<engine::SpriteRenderer>()->color().a, 0.0f);
}

// With no pop to wait for, only the 1.0 s flight is left. ClearnTrash is called without StartTrash
// here, so clearing does not depend on the pile having been started.
TEST_F(TarskTrashTest, APileWithoutGroupsFliesAtOnceAndStillCompletes) {
    MakePile(0);
    Frames(1);
    const double from = engine::Time::timeAsDouble();
    trash->ClearnTrash();
    Frames(static_cast<int>(1.2 / kFrame));
    EXPECT_NEAR(completedAt - from, 1.0, 2 * kSlack);
    EXPECT_TRUE(offWhenCompleted);
}

TEST_F(TarskTrashTest, AGroupWithoutARendererPopsUpUnsortedAndUnfadedAndAPileWithoutAColliderSaysSo) {
    MakePile(2);
    engine::DestroyImmediate(*trash->trashGroups[1]->GetComponent<engine::SpriteRenderer>());
    // The fixture's collider pointer is dead from here on and must not be used in the rest of this
    // test.
    engine::DestroyImmediate(*collider);
    Frames(1);
    trash->StartTrash();
    trash->ClearnTrash();
    Frames(static_cast<int>(2.0 / kFrame));
    EXPECT_EQ(trash->trashGroups[1]->transform().localScale(), engine::Vector3(1.5f, 1.5f, 1.5f));
    EXPECT_EQ(trash->trashGroups[0]->GetComponent<engine::SpriteRenderer>()->color().a, 0.0f);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "has no sprite renderer; it is neither sorted nor faded"));
    // One warning comes from StartTrash switching the collider on, the other from ClearnTrash
    // switching it off.
    EXPECT_EQ(log.Count("has no 2D collider to switch"), 2);
    // The value is -1 until onComplete is raised, so this shows that the missing components did
    // not stop the clearing.
    EXPECT_GT(completedAt, 0.0);
}

}  // namespace
