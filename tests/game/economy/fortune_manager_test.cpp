/*
 * Exercises the fortune manager's turns, reset countdown and weighted draw, together with the
 * texts and ad reward of the wheel that shows them. Launch builds a fresh scene over the store
 * that outlives it, so a second call in one test stands for the next start of the game with the
 * saved record. Time moves when a test steps the scene, through Run or by hand. Results are read
 * from the manager, from the record under kKey, from the wheel's texts and from the bool
 * announcements in heard, where a paid turn is false and a reset is true.
 */
#include "game/economy/fortune_manager.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/random/random.hpp"
#include "game/core/xml_prefs.hpp"
#include "game/economy/check_in_reward.hpp"
#include "tests/game/economy/economy_fixture.hpp"

namespace {

using economy_test::Wheel;

// Tests put records under this key before Launch and read them back after, so it must equal the
// key the manager itself loads and saves under.
constexpr const char* kKey = "FortunesManager";

// The expected countdown label. Seconds are not padded, so 65 gives "1:5" and 300 gives "5:0", and
// zero or less gives an empty text.
std::string ResetText(int seconds) {
    return seconds > 0 ? "Reset Minute \n" + std::to_string(seconds / 60) + ":" + std::to_string(seconds % 60)
                       : "";
}

class Fortune : public economy_test::Launches {
protected:
    // Some tests seed the global generator, so its state is put back here and no seed carries over
    // into a later test.
    ~Fortune() override { engine::Random::Reset(); }

    // The old wheel holds raw pointers into the old scene, so it is dropped before NewScene
    // destroys that scene. References taken from an earlier Launch are dead after the next one.
    // With the default of -1 slots there is a manager but no wheel, and spin, reset and the other
    // pointers stay null.
    Wheel& Launch(std::vector<float> rates = {1, 1}, int slots = -1) {
        wheel.reset();
        wheel = std::make_unique<Wheel>(NewScene(), std::move(rates), slots);
        return *wheel;
    }

    // A missing record reads as -99 in both fields, so it cannot pass for a real one with no turns
    // or no time left.
    FortunesData Stored() const { return XmlPrefs::Get<FortunesData>(kKey).value_or(FortunesData{-99, -99}); }

    std::unique_ptr<Wheel> wheel;
};

TEST_F(Fortune, ANewInstallationHasItsTurnsAndNothingStored) {
    FortuneManager& manager = *Launch().manager;
    EXPECT_EQ(manager.GetData().turn, 5);
    EXPECT_EQ(manager.GetData().second, 0.0f);
    EXPECT_FALSE(store.HasKey(kKey));
    // Starting alone stores nothing; the first change does. 5 + 2 = 7 is saved, and the next
    // launch reads 7 instead of the initial five.
    manager.AddTurn(2);
    EXPECT_EQ(Stored().turn, 7);
    EXPECT_EQ(Launch().manager->GetData().turn, 7);
}

// The last turn paid: a countdown of real seconds, at time scale 0 too, one
// tick a second even when the record is saved by other operations meanwhile,
// then the turns are back.
TEST_F(Fortune, ThePaidLastTurnStartsOneCountdownThatGivesTheTurnsBack) {
    Wheel& w = Launch({1, 1}, 2);
    engine::Time::SetTimeScale(0.0f);
    scene->Step(1.0 / 64);
    // Five payments use up the five initial turns. The last one brings the count to 0 and stores
    // the full 300 seconds.
    for (int i = 0; i < 5; ++i) w.manager->Reward();
    EXPECT_EQ(heard.items, std::vector<bool>(5, false));
    EXPECT_EQ(Stored().second, 300.0f);

    std::vector<std::string> shown;
    std::vector<double> shownAt;
    constexpr double kFrame = 1.0 / 64;
    // Runs 302 seconds in frames of 1/64, two more than the countdown needs, so a surplus tick or
    // a second reset would show.
    for (int frame = 0; frame < 64 * 302; ++frame) {
        // Frame 6432 is 100.5 seconds in, halfway between two ticks. The save made by AddTurn must
        // neither shift the next tick nor start another countdown.
        if (frame == 64 * 100 + 32) w.manager->AddTurn(1);
        scene->Step(kFrame);
        // Keeps a text only when it differs from the one before, with its unscaled time, so the
        // list holds one entry per visible change.
        if (shown.empty() || w.reset->text() != shown.back()) {
            shown.push_back(w.reset->text());
            shownAt.push_back(scene->clock().unscaledTime);
        }
    }
    std::vector<std::string> expected;
    for (int s = 300; s >= 0; --s) expected.push_back(ResetText(s));
    EXPECT_EQ(shown, expected);
    // Entry 0 is the text already showing and entry 1 the first tick, so the first gap between two
    // ticks is at index 2. A frame of 1/64 is exact in binary, so the summed times carry no
    // rounding that would need a wider tolerance.
    for (std::size_t i = 2; i < shownAt.size(); ++i)
        EXPECT_NEAR(shownAt[i] - shownAt[i - 1], 1.0, 1e-9) << "tick " << i;
    // The reset sets the turns to five. Had it added five to the turn given at 100.5 seconds, this
    // would be 6.
    EXPECT_EQ(w.manager->GetData().turn, 5);
    EXPECT_EQ(w.manager->GetData().second, 0.0f);
    EXPECT_EQ(heard.items.back(), true) << "the reset is announced";
    EXPECT_EQ(scene->clock().time, 0.0) << "no game time passed";
}

TEST_F(Fortune, TheCountdownIsSavedAtEveryTickAndResumesAtTheNextLaunch) {
    XmlPrefs::Set(kKey, FortunesData{0, 130.0f});
    Launch();
    // The extra half second keeps the check away from a tick: ten ticks have passed, 130 - 10 =
    // 120, and the eleventh is not yet due.
    Run(10.5);
    EXPECT_EQ(Stored().second, 120.0f);
    FortuneManager& manager = *Launch().manager;
    EXPECT_EQ(manager.GetData().second, 120.0f);
    // The half second left over from the earlier launch is not carried on, so 60.5 seconds make 60
    // ticks and leave 60. The next 60 seconds bring it to zero and the turns back.
    Run(60.5);
    EXPECT_EQ(manager.GetData().second, 60.0f);
    Run(60.0);
    EXPECT_EQ(manager.GetData().turn, 5);
    EXPECT_EQ(Stored().turn, 5);
    EXPECT_EQ(Stored().second, 0.0f);
}

TEST_F(Fortune, AResetDuringTheCountdownEndsIt) {
    Wheel& w = Launch({1, 1}, 2);
    for (int i = 0; i < 5; ++i) w.manager->Reward();
    Run(10.5);
    heard.items.clear();
    // The ad reward resets at once: five turns, no time left and one true announcement, though
    // about 290 seconds were still to run.
    w.spin->ShowAdVideoReward();
    EXPECT_EQ(w.manager->GetData().turn, 5);
    EXPECT_EQ(w.manager->GetData().second, 0.0f);
    EXPECT_EQ(heard.items, std::vector<bool>{true});
    // With one turn paid and four left no countdown is due, so three more seconds must change
    // neither the turns nor the text.
    w.manager->Reward();
    Run(3.0);
    EXPECT_EQ(w.manager->GetData().turn, 4) << "the ended countdown gives nothing more";
    EXPECT_EQ(heard.items, (std::vector<bool>{true, false}));
    EXPECT_EQ(w.reset->text(), "");
    for (int i = 0; i < 4; ++i) w.manager->Reward();
    // Paying the remaining four turns starts from 300 again, and 1.5 seconds hold one tick, giving
    // 299. A leftover of the ended countdown would take off more.
    Run(1.5);
    EXPECT_EQ(w.manager->GetData().second, 299.0f) << "a later countdown starts afresh";
}

TEST_F(Fortune, AStoredCountdownThatIsNoNumberStartsAFullOne) {
    for (float second : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                         std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(second);
        XmlPrefs::Set(kKey, FortunesData{0, second});
        // Made anew in each round, so the count of one warning belongs to that launch alone.
        engine::LogCapture log;
        FortuneManager& manager = *Launch().manager;
        EXPECT_EQ(manager.GetData().second, 300.0f);
        EXPECT_EQ(log.Entries().size(), 1u);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "starts again from the full length"));
        // The replacement value really counts down: one tick in 1.5 seconds, and the stored record
        // is a finite 299 from then on.
        Run(1.5);
        EXPECT_EQ(Stored().second, 299.0f);
    }
}

TEST_F(Fortune, TheResetTextShowsWholeMinutesAndSecondsUnpadded) {
    struct Case {
        float second;
        const char* text;
    };
    // Fractions are cut, not rounded: 299.9 gives 4:59. Half a second still shows 0:0, since the
    // text goes empty only at zero or below. 3e9 does not fit an int and is held at INT_MAX,
    // 2147483647, which is 35791394 minutes and 7 seconds.
    for (Case c : {Case{299.9f, "Reset Minute \n4:59"}, Case{65.0f, "Reset Minute \n1:5"},
                   Case{0.5f, "Reset Minute \n0:0"}, Case{0.0f, ""}, Case{-3.0f, ""},
                   Case{3e9f, "Reset Minute \n35791394:7"}}) {
        SCOPED_TRACE(c.second);
        XmlPrefs::Set(kKey, FortunesData{0, c.second});
        Wheel& w = Launch({1, 1}, 2);
        scene->Step(1.0 / 64);
        EXPECT_EQ(w.reset->text(), c.text);
        EXPECT_EQ(w.turns->text(), "Play Turn \n0");
    }
}

TEST_F(Fortune, AnotherRecordsTextLeavesTheWheelWithoutOne) {
    XmlPrefs::Set(kKey, CheckInRewardData{});
    // Taken before the launch, so the last check proves the foreign text was kept character for
    // character through every operation below.
    const std::string before = store.GetString(kKey);
    engine::LogCapture log;
    FortuneManager& manager = *Launch().manager;
    manager.AddTurn(3);
    manager.Reset();
    manager.Reward();
    Run(2.0);
    EXPECT_EQ(manager.GetData().turn, 0);
    EXPECT_EQ(manager.GetData().second, 0.0f);
    EXPECT_TRUE(heard.items.empty());
    EXPECT_EQ(store.GetString(kKey), before);
}

TEST_F(Fortune, TurnsStopAtTheEndsOfInt) {
    FortuneManager& manager = *Launch().manager;
    // 5 + INT_MAX is held at INT_MAX. From there the first INT_MIN gives -1, the second is held at
    // INT_MIN, and the payment cannot go lower.
    manager.AddTurn(INT_MAX);
    manager.AddTurn(1);
    EXPECT_EQ(manager.GetData().turn, INT_MAX);
    manager.AddTurn(INT_MIN);
    manager.AddTurn(INT_MIN);
    manager.Reward();
    EXPECT_EQ(manager.GetData().turn, INT_MIN);
    EXPECT_EQ(manager.GetData().second, 300.0f);
}

// The first largest draw wins, by entry index: equal draws (entries of rate 0
// all draw 0) never shift the later entries.
TEST_F(Fortune, TheDrawGoesToTheEntryOfTheFirstLargestDraw) {
    struct Case {
        const char* name;
        std::vector<float> rates;
        std::vector<int> wins;  // per entry, over the seeds
    };
    // The seeds are the fixed numbers 1 to 600, so the counts are the same on every run.
    constexpr int kSeeds = 600;
    const Case cases[] = {
        {"all rates 0", {0, 0, 0, 0}, {kSeeds, 0, 0, 0}},
        {"zeros before the only chance", {0, 0, 3}, {0, 0, kSeeds}},
        {"one entry", {2}, {kSeeds}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FortuneManager& manager = *Launch(c.rates).manager;
        std::vector<int> wins(c.rates.size());
        for (int seed = 1; seed <= kSeeds; ++seed) {
            engine::Random::Seed(seed);
            manager.FindReward();
            ++wins[static_cast<std::size_t>(manager.GetNowIndex())];
        }
        EXPECT_EQ(wins, c.wins);
        // Each draw makes one announcement. The list outlives the launch, so it is emptied before
        // the next case.
        EXPECT_EQ(heard.items.size(), static_cast<std::size_t>(kSeeds));
        heard.items.clear();
    }
}

TEST_F(Fortune, EachEntryDrawsUniformlyUpToItsRate) {
    constexpr int kSeeds = 600;
    struct Case {
        std::vector<float> rates;
        int entry;
        // The expected wins are 600 * 0.9 = 540 and 600 * 5/6 = 500, with room of 30 and 25 either
        // way. A choice in proportion to the rates would give about 500 and 450, both below the
        // lower bounds.
        int least, most;  // wins of `entry` over the seeds
    };
    // 1, 0, 0, 5: the rate-5 entry beats the rate-1 one 9 times in 10, and the
    // zeros between them never win. 1, 3: 5 times in 6, where a choice in
    // proportion to the rates would give 3 in 4.
    for (const Case& c : {Case{{1, 0, 0, 5}, 3, 510, 570}, Case{{1, 3}, 1, 475, 525}}) {
        FortuneManager& manager = *Launch(c.rates).manager;
        int wins = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            engine::Random::Seed(seed);
            manager.FindReward();
            const int index = manager.GetNowIndex();
            EXPECT_TRUE(index == 0 || index == c.entry) << index;
            wins += index == c.entry ? 1 : 0;
        }
        EXPECT_GE(wins, c.least);
        EXPECT_LE(wins, c.most);
    }
}

TEST_F(Fortune, WithoutEntriesNothingIsDrawn) {
    FortuneManager& manager = *Launch({}).manager;
    manager.FindReward();
    EXPECT_EQ(manager.GetNowIndex(), 0);
    EXPECT_TRUE(heard.items.empty());
}

TEST_F(Fortune, GetPercentAnswersTheRateOrZeroOutOfRange) {
    FortuneManager& manager = *Launch({0.5f, 2.0f}).manager;
    struct Case {
        int index;
        float rate;
        bool warned;
    };
    // Index 2 is one past the end and -1 lies before the start; both answer 0 with a warning,
    // while valid indexes stay silent.
    for (Case c : {Case{0, 0.5f, false}, Case{1, 2.0f, false}, Case{2, 0.0f, true}, Case{-1, 0.0f, true}}) {
        SCOPED_TRACE(c.index);
        engine::LogCapture log;
        EXPECT_EQ(manager.GetPercent(c.index), c.rate);
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "no entry"), c.warned);
    }
}

}  // namespace
