// The demo's daily rewards, played in-process by the autoplay: today's
// calendar entry and a spin on the home screen, another spin in the break
// after the vehicle, and every prize paid into the wallet by the coins that
// fly in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/xml_prefs.hpp"
#include "game/economy/check_in_reward_manager.hpp"
#include "game/economy/collectting_pool.hpp"
#include "game/economy/fortune_manager.hpp"
#include "game/economy/money_manager.hpp"
#include "tests/app/demo_play.hpp"
#include "tests/app/pinned_clock.hpp"
#include "tests/app/restore_program.hpp"

namespace {

using app_test::ExpectInOrder;
using app_test::Has;
using app_test::RewardCoins;

TEST(RewardsDemo, TodaysEntryAndASpinAtHomeASpinInTheBreakAndEveryWinInTheWallet) {
    app_test::PinnedClock clock;
    app_test::DemoPlay demo(0);
    demo.Play();
    // The break: the wheel spins, its coins come in, the next vehicle starts.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        demo.player->BeforeFrame();
        demo.game->scene.Step(app::GameScene::kFrame);
        demo.observer->AfterFrame();
    }

    const std::string text = demo.Trace();
    ExpectInOrder(text, {"screen UIHome opened", "check-in: entry 1 of 7 taken (+20 coins)", "wheel: slot ",
                         "coins), 4 turns left", "screen UIHome closed", "vehicle 1 (Pickup) started",
                         "vehicle 1 (Pickup) restored", "next-level button shown", "coins), 3 turns left",
                         "vehicle 2 (Bus) started"});
    EXPECT_FALSE(Has(text, "warning:")) << text;

    // The restored vehicle's 100 and the quest's 100, and what the calendar and the wheel gave.
    EXPECT_EQ(MoneyManager::Instance()->GetPoint(), 200 + RewardCoins(text));
    for (const auto& coin : CollecttingPool::Instance()->pooledGobjects)
        EXPECT_FALSE(coin->activeSelf()) << "every coin is back in the pool";
    EXPECT_EQ(CheckInRewardManager::Instance()->GetData().checkeds, std::vector<int>{0});
    EXPECT_EQ(XmlPrefs::Get<FortunesData>("FortunesManager")->turn, 3);
    EXPECT_TRUE(demo.store.HasKey("BoderPosition"));
}

TEST(RewardsDemo, AnEntryTakenAndTurnsSpentLeaveThePlayerNothingToDoButPlay) {
    app_test::PinnedClock clock;
    engine::MemoryKeyValueStore taken;
    {
        engine::ScopedPrefs prefs(taken);
        XmlPrefs::Set("CheckInRewardManager", CheckInRewardData{0, {2, 1, 2026}, {0}});
        XmlPrefs::Set("FortunesManager", FortunesData{0, 200.0f});
    }
    app_test::DemoPlay demo(0);
    // The launch again, over a store where today's entry is taken and the turns spent.
    demo.player.reset();
    demo.observer.reset();
    demo.game.reset();
    for (const char* key : {"CheckInRewardManager", "FortunesManager"})
        demo.store.SetString(key, taken.GetString(key));
    demo.game = std::make_unique<app::GameScene>(app::DemoVehicles());
    demo.observer = std::make_unique<app::Observer>(*demo.game, demo.trace);
    demo.player = std::make_unique<app::Autoplay>(*demo.game);
    for (int frame = 0; !Has(demo.Trace(), "vehicle 1 (Pickup) started") && frame < 60 * 20; ++frame) {
        demo.player->BeforeFrame();
        demo.game->scene.Step(app::GameScene::kFrame);
        demo.observer->AfterFrame();
    }
    const std::string text = demo.Trace();
    EXPECT_TRUE(Has(text, "vehicle 1 (Pickup) started")) << text;
    EXPECT_FALSE(Has(text, "check-in:")) << text;
    EXPECT_FALSE(Has(text, "wheel:")) << text;
    EXPECT_EQ(FortuneManager::Instance()->GetData().turn, 0);
    EXPECT_LT(FortuneManager::Instance()->GetData().second, 200.0f) << "the countdown goes on meanwhile";
}

}  // namespace
