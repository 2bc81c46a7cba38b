/*
 * Checks that sprite displays and object displays show the stored part choice of the running
 * vehicle. A panel writes or clears the choice, and active displays of that kind read it again, as
 * they also do when switched on or when the ChangeSprite event is triggered. With no usable choice
 * the two differ: a sprite display falls back to its basic sprite, an object display to its first
 * object, which is why {0} stands for "nothing chosen" below.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serial/record.hpp"
#include "game/core/eventon.hpp"
#include "game/rewards/clear_data.hpp"
#include "tests/game/rewards/reward_world.hpp"

namespace {

using rewards_test::Panel;
using rewards_test::RewardWorld;

class PartDisplayTest : public RewardWorld {};

// A choice of any kind reaches every display of that kind in the same call, and
// no display of another kind.
TEST_F(PartDisplayTest, EveryPartKindsDisplaysFollowAChoiceAtOnce) {
    Start();
    // Walks the enum's own member list, so a newly added kind is covered without touching the
    // test.
    for (const auto& member : engine::EnumNames<SpritesType>::kMembers) {
        SCOPED_TRACE(std::string(member.name));
        const SpritesType kind = member.value;
        // Must differ from the kind under test: tyres is paired with bumper, everything else with
        // tyres.
        const SpritesType other = kind == SpritesType::tyres ? SpritesType::bumper : SpritesType::tyres;
        store.DeleteAll();
        // The other kind gets a choice of 1, so its display shows something other than "basic" and
        // a wrong refresh or clear would be noticed.
        store.SetInt(std::string("car_0-") + std::string(engine::EnumMemberName(other).value()), 1);
        UpdatedSprites& sprite = MakeSpriteDisplay(kind, 3);
        UpdateObject& object = MakeObjectDisplay(kind, 3);
        UpdatedSprites& otherSprite = MakeSpriteDisplay(other, 3);
        Panel p = MakePanel(kind, 3);
        // Lets the panel start and clear its kind first; otherwise that clearing would wipe out
        // the choice made below.
        Frames(1);
        EXPECT_EQ(Shown(sprite), "basic");
        EXPECT_EQ(Shown(object), std::vector<int>{0});

        // Goes straight to the grant, past buttons and videos. No frame runs before the checks, so
        // the displays must have changed inside this call.
        p.panel->Reward(2);
        EXPECT_EQ(Shown(sprite), "variant2");
        EXPECT_EQ(Shown(object), std::vector<int>{2});
        EXPECT_EQ(Shown(otherSprite), "variant1");

        p.panel->ClearData();
        EXPECT_EQ(Shown(sprite), "basic");
        EXPECT_EQ(Shown(object), std::vector<int>{0});
        EXPECT_EQ(Shown(otherSprite), "variant1");

        for (engine::Component* c : std::vector<engine::Component*>{&sprite, &object, &otherSprite, p.panel})
            engine::Destroy(c->gameObject());
        // Lets this round's objects go before the next kind creates its own.
        Frames(1);
    }
}

TEST_F(PartDisplayTest, ADisplayEnabledAfterTheChoiceReadsItWhenEnabled) {
    Start();
    Panel p = MakePanel(SpritesType::headlights, 3);
    Frames(1);
    p.panel->Reward(1);
    UpdatedSprites& sprite = MakeSpriteDisplay(SpritesType::headlights, 3);
    UpdateObject& object = MakeObjectDisplay(SpritesType::headlights, 3);
    EXPECT_EQ(Shown(sprite), "variant1");
    EXPECT_EQ(sprite.currentIndex, 1);
    EXPECT_EQ(Shown(object), std::vector<int>{1});
}

TEST_F(PartDisplayTest, ASwitchedOffDisplayCatchesUpWhenSwitchedOnAgain) {
    Start();
    Panel p = MakePanel(SpritesType::windscreen, 3);
    UpdatedSprites& sprite = MakeSpriteDisplay(SpritesType::windscreen, 3);
    Frames(1);
    sprite.gameObject().SetActive(false);
    p.panel->Reward(2);
    // While switched off it misses the change and keeps its old sprite.
    EXPECT_EQ(Shown(sprite), "basic");
    sprite.gameObject().SetActive(true);
    EXPECT_EQ(Shown(sprite), "variant2");
}

TEST_F(PartDisplayTest, TheAssetChangedHookAndLogLineFollowEveryShownChoice) {
    Start();
    // Made switched off, so that the listeners are in place before the first refresh.
    UpdatedSprites& sprite = MakeSpriteDisplay(SpritesType::rearRoof, 3, false);
    UpdateObject& object = MakeObjectDisplay(SpritesType::rearRoof, 3, false);
    int spriteChanges = 0;
    int objectChanges = 0;
    sprite.onAssetChanged.AddListener([&] { ++spriteChanges; }).Release();
    object.onAssetChanged.AddListener([&] { ++objectChanges; }).Release();
    sprite.gameObject().SetActive(true);
    object.gameObject().SetActive(true);
    // Nothing chosen: the sprite display shows its basic sprite quietly, the
    // object display its first object as a variant.
    EXPECT_EQ(spriteChanges, 0);
    EXPECT_EQ(objectChanges, 1);

    Panel p = MakePanel(SpritesType::rearRoof, 3);
    Frames(1);  // the panel's start clears the kind: one more refresh of each
    EXPECT_EQ(spriteChanges, 0);
    EXPECT_EQ(objectChanges, 2);
    log.Clear();
    p.panel->Reward(1);
    EXPECT_EQ(spriteChanges, 1);
    // One change each from switching on, from the panel's clearing and from the choice. The sprite
    // display counts only the last, since showing its basic sprite raises no event.
    EXPECT_EQ(objectChanges, 3);
    // One line from each of the two displays.
    EXPECT_EQ(log.Count("UpdateSprite: 1"), 2);
}

TEST_F(PartDisplayTest, TheSpriteDisplayTakesItsOwnRendererWhenNoneIsSet) {
    Start();
    UpdatedSprites& sprite = MakeSpriteDisplay(SpritesType::bonnetVent, 2);
    EXPECT_EQ(sprite._spriteRenderer.get(), sprite.GetComponent<engine::SpriteRenderer>());
}

// A key written by an older content set may hold an index this display has no
// variant for: it is ignored and logged, never used as an index.
TEST_F(PartDisplayTest, AStoredChoiceOutsideTheOptionsIsIgnoredWithAWarning) {
    // With three options the valid indices are 0 to 2, so these are the first one past the end,
    // one further out and a negative one.
    const int stored[] = {3, 7, -2};
    Start();
    for (int value : stored) {
        SCOPED_TRACE(value);
        // No panel is made here, because its start would delete the key before a display could
        // read it.
        store.SetInt("car_0-diggyBack", value);
        log.Clear();
        UpdatedSprites& sprite = MakeSpriteDisplay(SpritesType::diggyBack, 3);
        UpdateObject& object = MakeObjectDisplay(SpritesType::diggyBack, 3);
        EXPECT_EQ(Shown(sprite), "basic");
        // -1 marks the basic sprite, whereas the object display reports the index 0 it fell back
        // to.
        EXPECT_EQ(sprite.currentIndex, -1);
        EXPECT_EQ(Shown(object), std::vector<int>{0});
        EXPECT_EQ(object.currentIndex, 0);
        EXPECT_TRUE(log.Contains("\"car_0-diggyBack\" holds " + std::to_string(value)));
        engine::Destroy(sprite.gameObject());
        engine::Destroy(object.gameObject());
        Frames(1);
    }
}

TEST_F(PartDisplayTest, AnObjectDisplayWithoutObjectsShowsNothing) {
    // 0 would be a valid choice for any display with objects; here the list is empty, so even the
    // fallback to the first object has nothing to show.
    store.SetInt("car_0-interior", 0);
    Start();
    UpdateObject& object = MakeObjectDisplay(SpritesType::interior, 0);
    int changes = 0;
    object.onAssetChanged.AddListener([&] { ++changes; }).Release();
    Eventon<GameEvent>::Trigger(GameEvent::ChangeSprite);
    EXPECT_EQ(changes, 0);
}

TEST_F(PartDisplayTest, OtherEventsLeaveTheDisplaysAlone) {
    Start();
    UpdatedSprites& sprite = MakeSpriteDisplay(SpritesType::backInterior, 3);
    // Writing to the store alone refreshes nothing. Code that changes a key directly has to
    // trigger ChangeSprite for active displays to follow.
    store.SetInt("car_0-backInterior", 1);
    Eventon<GameEvent>::Trigger(GameEvent::ChangeSound);
    Eventon<GameEvent>::Trigger(GameEvent::Rateus);
    EXPECT_EQ(Shown(sprite), "basic");
    Eventon<GameEvent>::Trigger(GameEvent::ChangeSprite);
    EXPECT_EQ(Shown(sprite), "variant1");
}

TEST_F(PartDisplayTest, AClearDataComponentForgetsTheChoiceWhenCreated) {
    store.SetInt("car_1-megaReward", 2);
    store.SetInt("car_1-tyres", 1);
    Start();
    Drive(1);
    UpdatedSprites& sprite = MakeSpriteDisplay(SpritesType::megaReward, 3);
    ASSERT_EQ(Shown(sprite), "variant2");
    auto& o = scene.CreateObject("ClearData");
    // Inactive while the kind is set, since the component clears as soon as it becomes active and
    // would otherwise act on its default kind.
    o.SetActive(false);
    o.AddComponent<ClearData>()._spritesType = SpritesType::megaReward;
    o.SetActive(true);
    EXPECT_FALSE(store.HasKey("car_1-megaReward"));
    EXPECT_EQ(Shown(sprite), "basic");
    // Another kind of the same vehicle keeps its choice.
    EXPECT_EQ(store.GetInt("car_1-tyres", -1), 1);
}

}  // namespace
