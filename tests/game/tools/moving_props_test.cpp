// The props that move by themselves: the hint hand, the cloud, and the
// bumper's variant holder that only finds its renderer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/tools/change_bumper.hpp"
#include "game/tools/cloud_fly.hpp"
#include "game/tools/hand_movement.hpp"
#include "tests/game/tools/tool_world.hpp"

namespace {

using tools_test::ToolWorld;

class MovingPropsTest : public ToolWorld {
protected:
    // A hand gliding from (0, 0) to (0, 1) under a parent at (5, 5), in
    // `duration` seconds, switched off until the test switches it on.
    HandMovement& Hand(float duration, bool loop, engine::LoopType type = engine::LoopType::Restart) {
        // The parent is off the origin so that local and world positions differ: local y 1 is
        // world y 6.
        auto& parent = scene.CreateObject("Hand");
        parent.transform().SetPosition({5, 5, 0});
        auto& object = parent.CreateChild("picture");
        // Off until the caller enables it, so the fields below are in place when the glide begins.
        object.SetActive(false);
        HandMovement& hand = object.AddComponent<HandMovement>();
        hand.startPos = {0, 0, 0};
        hand.endPos = {0, 1, 0};
        hand.duration = duration;
        hand.isLoop = loop;
        hand._loopType = type;
        return hand;
    }

    // The glide is one unit long, so the local height is also the fraction of the way covered.
    static float Y(const HandMovement& hand) { return hand.transform().localPosition().y; }
};

TEST_F(MovingPropsTest, TheHandStartsOverAtEveryEnableAndStopsWhenSwitchedOff) {
    HandMovement& hand = Hand(1.0f, false);
    hand.delay = 0.25f;
    // Neither end of the glide, so the check after the enable proves the hand was moved to its
    // start.
    hand.gameObject().transform().SetLocalPosition({0, 3, 0});
    hand.gameObject().SetActive(true);
    EXPECT_EQ(Y(hand), 0.0f) << "placed at the start at once";
    Frames(16);
    EXPECT_EQ(Y(hand), 0.0f) << "still in its delay";
    // The 16 frames before used up the 0.25 s delay; these 32 are half of the one second glide.
    Frames(32);
    EXPECT_NEAR(Y(hand), 0.5f, 1e-5f) << "an even pace";
    hand.gameObject().SetActive(false);
    // Long enough to finish the glide if switching off had merely hidden the hand.
    Frames(64);
    EXPECT_NEAR(Y(hand), 0.5f, 1e-5f) << "stopped where it was";
    hand.gameObject().SetActive(true);
    EXPECT_EQ(Y(hand), 0.0f);
    // The delay applies again after the second enable: 16 frames of waiting, then the full 64 of
    // gliding.
    Frames(16 + 64);
    EXPECT_NEAR(Y(hand), 1.0f, 1e-5f);
    EXPECT_NEAR(hand.transform().position().y, 6.0f, 1e-5f) << "local positions";
}

TEST_F(MovingPropsTest, ALoopingHandGoesOnInItsLoopType) {
    struct Case {
        engine::LoopType type;
        float after1_25;  // of the way, after one and a quarter cycles
    };
    // 80 frames are 1.25 cycles. Restart is a quarter into its second run, Yoyo has come back a
    // quarter from the end, and Incremental has added a quarter to the whole unit already covered.
    for (const Case& c : std::vector<Case>{{engine::LoopType::Restart, 0.25f},
                                           {engine::LoopType::Yoyo, 0.75f},
                                           {engine::LoopType::Incremental, 1.25f}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        HandMovement& hand = Hand(1.0f, true, c.type);
        hand.gameObject().SetActive(true);
        Frames(80);
        EXPECT_NEAR(Y(hand), c.after1_25, 1e-5f);
        // Destroying the parent takes the hand with it, and the frame after gives the destroy time
        // to happen before the next case.
        engine::Destroy(*hand.gameObject().parent());
        Frames(1);
    }
}

TEST_F(MovingPropsTest, AnEndlessHandOfNoLengthPlaysACycleAnUpdate) {
    // With no duration there is no fraction to work out, so each update counts as one whole cycle.
    // Three updates of one unit each reach 3, and none of them may loop forever.
    HandMovement& hand = Hand(0.0f, true, engine::LoopType::Incremental);
    hand.gameObject().SetActive(true);
    Frames(3);
    EXPECT_NEAR(Y(hand), 3.0f, 1e-5f);
}

TEST_F(MovingPropsTest, TheCloudDriftsAlongItsOwnXAndStartsOverPastItsDistance) {
    auto& object = scene.CreateObject("Cloud");
    object.transform().SetPosition({40, 2, 1});
    object.AddComponent<CloudFly>();
    // 320 frames are 5 s, which carries the cloud from 40 to 45 at one unit a second.
    Frames(320);
    EXPECT_NEAR(object.transform().position().x, 45.0f, 1e-4f) << "at the distance, not past it";
    // One more step goes past 45. The cloud returns to x 0, not to the 40 it began at, and keeps
    // its y and z.
    Frames(1);
    EXPECT_EQ(object.transform().position().x, 0.0f);
    EXPECT_EQ(object.transform().position().y, 2.0f);
    EXPECT_EQ(object.transform().position().z, 1.0f);

    auto& turned = scene.CreateObject("Turned cloud");
    // A quarter turn about z points the cloud's own x along world y, so one second at speed 2
    // shows up as y 2 with x unchanged.
    turned.transform().SetEulerAngles({0, 0, 90});
    turned.AddComponent<CloudFly>().speed = 2.0f;
    Frames(64);
    EXPECT_NEAR(turned.transform().position().x, 0.0f, 1e-4f);
    EXPECT_NEAR(turned.transform().position().y, 2.0f, 1e-4f);
}

TEST_F(MovingPropsTest, TheBumperHolderTakesItsOwnRendererOnlyWhenNoneIsSet) {
    auto& own = scene.CreateObject("Bumper");
    // The renderer has to be there before the holder is enabled, since that is when the holder
    // looks for it.
    own.SetActive(false);
    auto& renderer = own.AddComponent<engine::SpriteRenderer>();
    ChangeBumper& holder = own.AddComponent<ChangeBumper>();
    own.SetActive(true);
    EXPECT_EQ(holder.spriteRenderer.get(), &renderer);

    auto& other = scene.CreateObject("Other bumper");
    other.SetActive(false);
    other.AddComponent<engine::SpriteRenderer>();
    ChangeBumper& authored = other.AddComponent<ChangeBumper>();
    authored.itemType = ItemType::carColor;
    // Points at the first bumper's renderer although this object has one of its own, so an
    // overwrite on enable would be noticed.
    authored.spriteRenderer = &renderer;
    other.SetActive(true);
    EXPECT_EQ(authored.spriteRenderer.get(), &renderer);
}

}  // namespace
