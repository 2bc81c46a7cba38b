// Two launches over one data folder, the calendar clock set. Day 1: the
// player takes the first calendar entry and spins the wheel until no turn is
// left; with 120 s left on the wheel's countdown the game is killed, which
// leaves the folder as it was at the end of that frame. Day 2, over what the
// kill left: the marker is where the last spin stopped, the countdown goes on
// from 120 s and gives the five turns back 120 s later, the calendar has moved
// one day on (and stays there at a third launch that day), and the second
// entry is the one to take. Every prize flies in as coins that reach the
// wallet.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/connection.hpp"
#include "engine/core/log.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/input_system.hpp"
#include "engine/platform/app_settings.hpp"
#include "engine/platform/date_time.hpp"
#include "engine/platform/wall_clock.hpp"
#include "engine/render/screen.hpp"
#include "engine/storage/file_key_value_store.hpp"
#include "engine/storage/file_writer.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/core/eventon.hpp"
#include "game/core/vibrate_manager.hpp"
#include "game/economy/check_in_reward_manager.hpp"
#include "game/economy/collectting_pool.hpp"
#include "game/economy/fortune_manager.hpp"
#include "game/economy/money_manager.hpp"
#include "game/economy/spin_controller.hpp"
#include "services/stand_in_services.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;

// A power of two, so adding up frames brings no rounding: 64 of them are exactly one second.
constexpr double kFrame = 1.0 / 64;
constexpr int kEntries = 7;
constexpr int kSlots = 8;
constexpr int kEntryWorth = 20;  // entry i is worth 20 × (i + 1)
constexpr int kPrizeWorth = 10;  // slot i is worth 10 × (i + 1)

engine::Button& ButtonAt(GameObject& canvas, const std::string& name, Vector2 at) {
    GameObject& o = canvas.CreateChild(name);
    auto& rect = o.AddComponent<engine::RectTransform>();
    // Entries are placed 150 apart, so a height of 100 leaves 50 between them and a tap at one
    // centre cannot hit another.
    rect.SetSizeDelta({160.0f, 100.0f});
    rect.SetAnchoredPosition(at);
    o.AddComponent<engine::Image>();
    return o.AddComponent<engine::Button>();
}

// One launch of a rewards screen as content would wire it: a calendar whose
// entries are taken by their buttons, a wheel, the coin pool and the wallet,
// every win flying in as coins whose arrival pays the wallet.
class Launch {
public:
    // The wallet's file lies beside `folder`, as "<folder>money_data.xml".
    Launch(const std::filesystem::path& folder, int day) : store(folder), prefs(store) {
        // Folder and clock are set before any manager is created, so that each one starts from
        // this launch's files and day.
        engine::AppSettings::SetPersistentDataPath(folder.string());
        engine::WallClock::Set(engine::DateTime::FromLocal(2026, 3, day, 20, 0, 0, 0, 60)->ToInstant());
        // The same 60 minutes as in the line above, so the moment set there reads as eight in the
        // evening local time.
        engine::WallClock::SetLocalOffsetMinutes(60);
        scene.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        scene.CreateObject("VibrateManager").AddComponent<VibrateManager>();
        scene.CreateObject("MoneyManager").AddComponent<MoneyManager>();
        AddPool();
        AddCalendar();
        wheel = &AddWheel();
        // The list is static and outlives this Launch, while the callback holds `this`; the
        // connection is therefore kept in a member.
        prizes = Eventon<bool>::EventStatic.AddCallable([this](bool notice) {
            // Only a notice of false pays. The slot is read from FortuneManager at that moment, so
            // slot 3 flies in 10 × 4 = 40.
            if (notice) return;
            const int slot = FortuneManager::Instance()->GetNowIndex();
            FlyIn(wheel->slotBoder->transform(), kPrizeWorth * (slot + 1));
        });
        // One frame passes before the constructor returns, so the tests look at a screen that has
        // started.
        scene.Step(kFrame);
    }

    void Run(double seconds) {
        // Rounds to whole frames: 2.0 s is 128 of them and 60.5 s is 3872.
        for (int frames = static_cast<int>(seconds / kFrame + 0.5); frames > 0; --frames) scene.Step(kFrame);
    }

    void Tap(const engine::Button& button) {
        const Vector2 at = button.GetComponent<engine::RectTransform>()->screenRect().center();
        // Press and release fall in separate frames, so a tap takes two frames off whatever is
        // counting down.
        input.Press(at);
        scene.Step(kFrame);
        input.Release(at);
        scene.Step(kFrame);
    }

    // Taps start and watches the wheel until it has stopped and its coins are in.
    void Spin() {
        Tap(*wheel->btnStart);
        // Gives up after 30 s of frames, so a wheel that does not stop cannot hang the test.
        for (int frame = 0; frame < 64 * 30 && wheel->IsSpinning(); ++frame) scene.Step(kFrame);
        // The wallet is paid when the coins arrive, not when the wheel stops, so a balance read
        // sooner could still be the old one.
        Run(2.0);
    }

    // The three managers are reached through their static instances, so launches must not overlap.
    // The test ends each one's scope before it starts the next.
    CheckInRewardManager& Calendar() const { return *CheckInRewardManager::Instance(); }
    FortuneManager& Fortunes() const { return *FortuneManager::Instance(); }
    MoneyManager& Wallet() const { return *MoneyManager::Instance(); }

    // The order of these members matters. They are destroyed from the bottom up, so the scene and
    // its managers go while the store and the prefs they may still write to exist.
    engine::FileKeyValueStore store;
    engine::ScopedPrefs prefs;
    engine::Scene scene;
    services::StandInServices services{scene};
    // Looked up from the scene, so it has to be declared after it.
    engine::InputSystem& input = engine::InputSystem::Of(scene);
    std::vector<engine::Button*> entries;
    SpinController* wheel = nullptr;
    GameObject* wallet = nullptr;
    // Last, so it is destroyed first, before the wheel and the wallet that its callback uses.
    engine::Connection prizes;

private:
    void FlyIn(const engine::Transform& from, int worth) {
        // The callback runs some frames later, so it captures the amount by value and looks the
        // wallet up on arrival. The tests expect exactly `worth` for a flight of three coins, so
        // it has to run once for the flight and not once for each coin.
        CollecttingPool::Instance()->CollectRewardAnimate(
            "Coin", 3, from, wallet->transform(), [worth] { MoneyManager::Instance()->Collect(worth); },
            worth, 1.0f);
    }

    void AddPool() {
        auto& object = scene.CreateObject("Pool");
        // Switched off while its fields are filled in, so that the pool first wakes with its coins
        // and end points in place. The calendar, the fortunes and the wheel are built the same
        // way.
        object.SetActive(false);
        auto& pool = object.AddComponent<CollecttingPool>();
        pool.preAllocations.push_back(
            {std::make_shared<engine::Prefab>("Coin", [](GameObject&) {}), 5, true});
        pool.startPos = &object.CreateChild("Start");
        pool.targetPos = &object.CreateChild("Target");
        pool.minAnimDuration = 0.3f;
        pool.maxAnimDuration = 0.6f;
        object.SetActive(true);
        // Only the place the coins fly to; the money itself is kept by MoneyManager.
        wallet = &scene.CreateObject("Wallet");
        wallet->transform().SetPosition({0.0f, 4.0f, 0.0f});
    }

    void AddCalendar() {
        auto& object = scene.CreateObject("Calendar");
        object.SetActive(false);
        auto& calendar = object.AddComponent<CheckInRewardManager>();
        // Has to equal the number of rewards added below.
        calendar.maxDay = kEntries;
        auto& canvas = object.CreateChild("Canvas");
        canvas.AddComponent<engine::Canvas>();
        for (int i = 0; i < kEntries; ++i) {
            calendar.rewards.push_back(
                {"Day " + std::to_string(i + 1), CheckInKind::Normal, {}, kEntryWorth * (i + 1), i});
            // A column at x = -300, from y = 700 down to -200. The wheel's buttons stand at x =
            // 300, so the two groups do not overlap.
            engine::Button& entry =
                ButtonAt(canvas, "Entry" + std::to_string(i), {-300.0f, 700.0f - 150.0f * i});
            entry.onClick.AddAuthored([this, i] {
                // Has to come before Reward, which marks the entry as taken. A second tap on an
                // entry ends here and sends no coins.
                if (Calendar().IsRewarded(i)) return;
                Calendar().Reward(i);
                // The list is read when the button is clicked, by which time this entry has been
                // added to it.
                FlyIn(entries[static_cast<std::size_t>(i)]->transform(), Calendar().GetReward(i)->value);
            });
            entries.push_back(&entry);
        }
        object.SetActive(true);
    }

    SpinController& AddWheel() {
        // Built and switched on before the wheel, so that the fortunes are there when the wheel
        // wakes.
        auto& managerObject = scene.CreateObject("Fortunes");
        managerObject.SetActive(false);
        auto& fortunes = managerObject.AddComponent<FortuneManager>();
        // The worth has to follow the same rule as the prize callback in the constructor, which
        // works it out from the slot number and does not read it from here.
        for (int i = 0; i < kSlots; ++i) fortunes.rewards.push_back({{}, 1.0f + i, kPrizeWorth * (i + 1)});
        managerObject.SetActive(true);

        auto& object = scene.CreateObject("Wheel");
        object.SetActive(false);
        auto& spin = object.AddComponent<SpinController>();
        spin.varianceRound = {1.0f, 3.0f};
        auto& slots = object.CreateChild("Slots");
        // Each slot gets a place of its own, 0.5 further along x, so the position of the marker
        // alone tells which slot it stopped at.
        for (int i = 0; i < kSlots; ++i)
            slots.CreateChild("Slot" + std::to_string(i))
                .transform()
                .SetLocalPosition({0.5f * i, -2.0f, 0.0f});
        spin.container = &slots;
        spin.slotBoder = &object.CreateChild("Marker");
        auto& canvas = object.CreateChild("Canvas");
        canvas.AddComponent<engine::Canvas>();
        spin.txtCurrentPlayTurn = &canvas.CreateChild("Turns").AddComponent<engine::Text>();
        spin.txtResetTime = &canvas.CreateChild("Reset").AddComponent<engine::Text>();
        const engine::Ref<SpinController> ref(spin);
        spin.btnStart = &ButtonAt(canvas, "Start", {300.0f, 0.0f});
        spin.btnStart->onClick.AddAuthored(ref, &SpinController::StartSpin);
        spin.btnMoreTurn = &ButtonAt(canvas, "More", {300.0f, -200.0f});
        spin.btnMoreTurn->onClick.AddAuthored(ref, &SpinController::ShowAdVideoReward);
        spin.btnClose = &ButtonAt(canvas, "Close", {300.0f, -400.0f});
        object.SetActive(true);
        return spin;
    }
};

class DailyRewards : public ::testing::Test {
protected:
    DailyRewards() {
        engine::Screen::Set(1080, 1920);
        // Only the first folder is made here; the second comes into being when the first is
        // copied.
        std::filesystem::create_directories(Day1());
    }
    // The clock is shared by the whole process, so it is handed back for the tests that follow.
    ~DailyRewards() override { engine::WallClock::UseSystem(); }

    std::filesystem::path Day1() const { return folder.Path() / "day1"; }
    std::filesystem::path Killed() const { return folder.Path() / "killed"; }
    static std::filesystem::path Wallet(const std::filesystem::path& data) {
        // Appends without a separator: ".../day1" becomes ".../day1money_data.xml", a sibling of
        // the folder and not a file in it.
        return std::filesystem::path(data) += "money_data.xml";
    }

    engine::testing_support::TempFolder folder;
    engine::LogCapture log;
};

TEST_F(DailyRewards, TheCalendarTheWheelAndItsCountdownCarryOverAKillToTheNextDay) {
    // These two outlive the first launch, to be compared with what the second one loads.
    engine::Vector3 stoppedAt;
    int walletAtTheKill = 0;
    {
        Launch day1(Day1(), 5);
        // Days count from zero, so the first day goes with entries[0].
        EXPECT_EQ(day1.Calendar().GetData().day, 0);
        day1.Tap(*day1.entries[0]);
        EXPECT_TRUE(day1.Calendar().IsRewarded(0));
        day1.Run(2.0);
        EXPECT_EQ(day1.Wallet().GetPoint(), kEntryWorth);

        int won = 0;
        // Five spins use up the turns of the first launch. The wins are added up as they come,
        // because the slot is not known beforehand.
        for (int spin = 0; spin < 5; ++spin) {
            const int before = day1.Wallet().GetPoint();
            day1.Spin();
            const int slot = day1.Fortunes().GetNowIndex();
            EXPECT_EQ(day1.wheel->slotBoder->transform().position(),
                      day1.wheel->container->child(static_cast<std::size_t>(slot)).transform().position());
            EXPECT_EQ(day1.Wallet().GetPoint(), before + kPrizeWorth * (slot + 1)) << "spin " << spin;
            won += kPrizeWorth * (slot + 1);
        }
        EXPECT_EQ(day1.Fortunes().GetData().turn, 0);
        EXPECT_FALSE(day1.wheel->btnStart->IsInteractable());
        // The button is disabled by now, so the tap has to leave the wheel still.
        day1.Tap(*day1.wheel->btnStart);
        EXPECT_FALSE(day1.wheel->IsSpinning()) << "no turn left";
        stoppedAt = day1.wheel->slotBoder->transform().position();

        // Killed at the end of the frame that counted down to 120 s: what
        // that frame handed to the disk is all that is left.
        for (int frame = 0; frame < 64 * 400 && day1.Fortunes().GetData().second > 120.0f; ++frame)
            day1.scene.Step(kFrame);
        // The loop stops at the first frame at or below 120, so a countdown that stepped over the
        // exact value would fail here.
        ASSERT_EQ(day1.Fortunes().GetData().second, 120.0f);
        ASSERT_TRUE(day1.store.Flush());
        // Waits for the file writer to finish, so the copy below cannot catch a file half written.
        engine::FileWriter::WaitAll();
        // Copied while the first launch is still alive, so anything it saves as it shuts down
        // stays out of the copy.
        std::filesystem::copy(Day1(), Killed(), std::filesystem::copy_options::recursive);
        // The wallet's file lies outside the folder, so the recursive copy does not include it.
        std::filesystem::copy(Wallet(Day1()), Wallet(Killed()));
        walletAtTheKill = day1.Wallet().GetPoint();
        EXPECT_EQ(walletAtTheKill, kEntryWorth + won);
    }

    {
        Launch day2(Killed(), 6);
        EXPECT_EQ(day2.wheel->slotBoder->transform().position(), stoppedAt) << "the marker where it stopped";
        EXPECT_EQ(day2.Fortunes().GetData().turn, 0);
        // Still the full 120, although the constructor has already run a frame: the frame of a
        // launch takes nothing off.
        EXPECT_EQ(day2.Fortunes().GetData().second, 120.0f);
        // Minutes and seconds without padding: 120 s is 2 and 0, hence "2:0".
        EXPECT_EQ(day2.wheel->txtResetTime->text(), "Reset Minute \n2:0");
        // Half a second past the minute, so the label expected next does not depend on one exact
        // frame.
        day2.Run(60.5);
        EXPECT_EQ(day2.wheel->txtResetTime->text(), "Reset Minute \n1:0");
        EXPECT_TRUE(day2.wheel->btnMoreTurn->IsInteractable());
        // Makes 120.5 s in all, again half a second past the moment when the turns should return.
        day2.Run(60.0);
        EXPECT_EQ(day2.Fortunes().GetData().turn, 5) << "the turns back 120 s after the launch";
        EXPECT_EQ(day2.Fortunes().GetData().second, 0.0f);
        EXPECT_EQ(day2.wheel->txtResetTime->text(), "");
        EXPECT_TRUE(day2.wheel->btnStart->IsInteractable());

        EXPECT_EQ(day2.Calendar().GetData().day, 1);
        // The two minutes of waiting and the return of the turns have paid nothing.
        EXPECT_EQ(day2.Wallet().GetPoint(), walletAtTheKill);
        // Already taken on the first day. Its mark came back with the saved data, so the button's
        // own check turns this tap away.
        day2.Tap(*day2.entries[0]);
        EXPECT_EQ(day2.Calendar().GetData().checkeds, std::vector<int>{0}) << "the first entry was taken";
        day2.Tap(*day2.entries[1]);
        EXPECT_TRUE(day2.Calendar().IsRewarded(1));
        day2.Run(2.0);
        // Just the second entry's 40 on top, which also shows that the repeated tap on the first
        // entry paid nothing.
        EXPECT_EQ(day2.Wallet().GetPoint(), walletAtTheKill + 2 * kEntryWorth);
        day2.Spin();
        EXPECT_EQ(day2.Fortunes().GetData().turn, 4);
    }

    // Opens the folder the second launch used, with no copy in between. That launch ended normally
    // with its scope, so this one reads what it saved: both entries taken and 5 - 1 = 4 turns.
    Launch third(Killed(), 6);
    EXPECT_EQ(third.Calendar().GetData().day, 1) << "a third launch the same day keeps the day";
    EXPECT_EQ(third.Calendar().GetData().checkeds, (std::vector<int>{0, 1}));
    EXPECT_EQ(third.Fortunes().GetData().turn, 4);
}

}  // namespace
