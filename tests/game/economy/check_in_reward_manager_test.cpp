/*
 * Replays launches of the check-in manager against a preference store, then compares the manager's
 * record, the stored record and the notices heard. A launch is a new scene holding a newly
 * activated manager, while the store outlives it within a test, so launching twice stands for
 * closing and reopening the game. What is stored and the current date have to be in place before
 * the launch, because the day is settled by the time the launch returns.
 */
#include "game/economy/check_in_reward_manager.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "game/core/xml_prefs.hpp"
#include "tests/game/economy/economy_fixture.hpp"

namespace {

constexpr const char* kKey = "CheckInRewardManager";

// A week of entries for days 0 to 6, worth 10, 20 … 70.
std::vector<CheckInReward> Week() {
    std::vector<CheckInReward> week;
    for (int d = 0; d < 7; ++d)
        week.push_back({"day " + std::to_string(d), CheckInKind::Normal, {}, 10 * (d + 1), d});
    return week;
}

// Dates are written day, month, year, so {31, 1, 2026} is the last day of January.
CheckInRewardData Record(int day, TimeOfYear time, std::vector<int> checkeds = {}) {
    return {day, time, std::move(checkeds)};
}

class CheckIn : public economy_test::Launches {
protected:
    // The object stays inactive until maxDay and the entries are set, so the manager is activated
    // with its calendar already filled in.
    CheckInRewardManager& Launch(int maxDay = 7) {
        auto& object = NewScene().CreateObject("CheckIn");
        object.SetActive(false);
        auto& manager = object.AddComponent<CheckInRewardManager>();
        manager.maxDay = maxDay;
        manager.rewards = Week();
        object.SetActive(true);
        return manager;
    }

    std::optional<CheckInRewardData> Stored() const {
        // Checking the key first keeps "nothing stored" apart from a stored record that happens to
        // hold default values.
        if (!store.HasKey(kKey)) return std::nullopt;
        return XmlPrefs::Get<CheckInRewardData>(kKey);
    }
};

void ExpectRecord(const CheckInRewardData& actual, const CheckInRewardData& expected) {
    EXPECT_EQ(actual.day, expected.day);
    EXPECT_EQ(actual.time, expected.time);
    // Vector equality covers order too, so {2, 4} and {4, 2} count as different records.
    EXPECT_EQ(actual.checkeds, expected.checkeds);
}

// One launch on `today` over what was stored, then `calls` on the manager.
struct Day {
    const char* name;
    std::optional<CheckInRewardData> stored;
    TimeOfYear today;
    int maxDay;
    std::function<void(CheckInRewardManager&)> calls;
    // Kept apart from storedAfter because memory and store can differ: on a first day with nothing
    // taken the manager holds day 0 while the key is absent.
    CheckInRewardData after;
    int notices;
    std::optional<CheckInRewardData> storedAfter;  // none: nothing stored
};

TEST_F(CheckIn, EachLaunchAdvancesTheDayOnceWhenTheDateHasMovedOn) {
    const auto none = [](CheckInRewardManager&) {};
    const auto takeFirst = [](CheckInRewardManager& m) { m.Reward(0); };
    // The day rises by one however long the gap, and the taken list survives the wrap: 6 + 1 = 7
    // is past maxDay - 1 = 6, so the day becomes 1, not 0, and {5} stays. INT_MAX has to land on 1
    // as well, so the step may not overflow. With the clock set back, the record keeps its later
    // date and its day.
    const Day days[] = {
        {"first day, nothing taken: nothing is stored",
         std::nullopt,
         {5, 3, 2026},
         7,
         none,
         Record(0, {5, 3, 2026}),
         0,
         std::nullopt},
        {"first day, an entry taken: the record is stored",
         std::nullopt,
         {5, 3, 2026},
         7,
         takeFirst,
         Record(0, {5, 3, 2026}, {0}),
         1,
         Record(0, {5, 3, 2026}, {0})},
        {"the next day",
         Record(3, {4, 3, 2026}),
         {5, 3, 2026},
         7,
         none,
         Record(4, {5, 3, 2026}),
         0,
         Record(4, {5, 3, 2026})},
        {"a relaunch the same day",
         Record(3, {5, 3, 2026}),
         {5, 3, 2026},
         7,
         none,
         Record(3, {5, 3, 2026}),
         0,
         Record(3, {5, 3, 2026})},
        {"a week later, still one day on",
         Record(3, {26, 2, 2026}),
         {5, 3, 2026},
         7,
         none,
         Record(4, {5, 3, 2026}),
         0,
         Record(4, {5, 3, 2026})},
        {"over a month's end",
         Record(3, {31, 1, 2026}),
         {1, 2, 2026},
         7,
         none,
         Record(4, {1, 2, 2026}),
         0,
         Record(4, {1, 2, 2026})},
        {"over a year's end",
         Record(3, {31, 12, 2025}),
         {1, 1, 2026},
         7,
         none,
         Record(4, {1, 1, 2026}),
         0,
         Record(4, {1, 1, 2026})},
        {"past maxDay - 1 back to 1",
         Record(6, {4, 3, 2026}, {5}),
         {5, 3, 2026},
         7,
         none,
         Record(1, {5, 3, 2026}, {5}),
         0,
         Record(1, {5, 3, 2026}, {5})},
        {"the clock set back",
         Record(3, {5, 3, 2026}),
         {4, 3, 2026},
         7,
         none,
         Record(3, {5, 3, 2026}),
         0,
         Record(3, {5, 3, 2026})},
        {"a stored date outside the calendar",
         Record(1, {0, 13, -5}),
         {5, 3, 2026},
         7,
         none,
         Record(2, {5, 3, 2026}),
         0,
         Record(2, {5, 3, 2026})},
        {"a day count at the end of int",
         Record(INT_MAX, {4, 3, 2026}),
         {5, 3, 2026},
         7,
         none,
         Record(1, {5, 3, 2026}),
         0,
         Record(1, {5, 3, 2026})},
        {"taking an entry the next day",
         Record(3, {4, 3, 2026}, {2}),
         {5, 3, 2026},
         7,
         [](CheckInRewardManager& m) { m.Reward(4); },
         Record(4, {5, 3, 2026}, {2, 4}),
         1,
         Record(4, {5, 3, 2026}, {2, 4})},
    };
    for (const Day& d : days) {
        SCOPED_TRACE(d.name);
        // The rows share one fixture, so without this a row would launch over the previous row's
        // record and count its notices.
        store.DeleteAll();
        heard.items.clear();
        // Skipping the write leaves the key absent, which is what makes a row a first launch.
        if (d.stored) XmlPrefs::Set(kKey, *d.stored);
        // Today takes year, month, day, the reverse of the order in the date literals.
        Today(d.today.year, d.today.month, d.today.day);
        CheckInRewardManager& manager = Launch(d.maxDay);
        d.calls(manager);
        ExpectRecord(manager.GetData(), d.after);
        EXPECT_EQ(heard.items.size(), static_cast<std::size_t>(d.notices));
        const auto stored = Stored();
        // Fatal, because the next line dereferences storedAfter on the strength of stored alone. A
        // mismatch ends the whole test, and the remaining rows do not run.
        ASSERT_EQ(stored.has_value(), d.storedAfter.has_value());
        if (stored) ExpectRecord(*stored, *d.storedAfter);
    }
}

TEST_F(CheckIn, AThirdLaunchOnTheSameDayKeepsTheDay) {
    XmlPrefs::Set(kKey, Record(0, {4, 3, 2026}, {0}));
    // The first launch moves day 0 to 1 and saves the new date; the second and third then find
    // today's date already stored and leave the day at 1.
    for (int launch = 0; launch < 3; ++launch) EXPECT_EQ(Launch().GetData().day, 1) << "launch " << launch;
}

TEST_F(CheckIn, TheStoredTextHoldsTheTakenDaysInTheOrderTaken) {
    CheckInRewardManager& manager = Launch();
    manager.Reward(3);
    manager.Reward(1);
    const std::string text = store.GetString(kKey);
    EXPECT_NE(text.find("<CheckInRewardData"), std::string::npos) << text;
    const auto three = text.find("<int>3</int>");
    const auto one = text.find("<int>1</int>");
    // Both finds must succeed before the comparison: npos is the largest size_t, so a missing 1
    // would otherwise pass as coming after the 3.
    ASSERT_NE(three, std::string::npos) << text;
    ASSERT_NE(one, std::string::npos) << text;
    EXPECT_LT(three, one);
}

TEST_F(CheckIn, AnEntryTakenIsTakenWhateverTheOrderAndIsNeverGrantedTwice) {
    CheckInRewardManager& manager = Launch();
    manager.Reward(3);
    // Only one entry is taken here, so a check that compared the index with the number taken would
    // wrongly answer no for 3.
    EXPECT_TRUE(manager.IsRewarded(3)) << "taken first, out of order";
    manager.Reward(3);
    EXPECT_EQ(manager.GetData().checkeds, std::vector<int>{3});
    EXPECT_EQ(heard.items, std::vector<bool>{true});
    // The list is now 3, 0, 1, 2, so exactly the indices up to 3 read as taken.
    for (int i : {0, 1, 2}) manager.Reward(i);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(manager.IsRewarded(i), i <= 3) << i;
    EXPECT_EQ(Launch().IsRewarded(3), true) << "read back at the next launch";
}

TEST_F(CheckIn, AnIndexOutOfTheCalendarIsRefusedWithAWarning) {
    CheckInRewardManager& manager = Launch();
    EXPECT_EQ(manager.GetRewardCount(), 7);
    // 7 is the first index past the seven entries; the negative values guard against a check of
    // the upper bound alone.
    for (int index : {7, -1, INT_MIN}) {
        SCOPED_TRACE(index);
        engine::LogCapture log;
        manager.Reward(index);
        EXPECT_FALSE(manager.IsRewarded(index));
        EXPECT_EQ(manager.GetReward(index), nullptr);
        // Reward, IsRewarded and GetReward each warn once, which makes three; the capture is new
        // in each pass, so counts do not add up across indices.
        EXPECT_EQ(log.Count("no entry " + std::to_string(index)), 3) << "one warning per call";
    }
    EXPECT_TRUE(heard.items.empty());
    EXPECT_FALSE(store.HasKey(kKey));
}

TEST_F(CheckIn, GetRewardHandsOutTheAuthoredEntryItself) {
    CheckInRewardManager& manager = Launch();
    CheckInReward* entry = manager.GetReward(2);
    ASSERT_NE(entry, nullptr);
    // Entry 2 is worth 10 * (2 + 1) = 30. The pointer leads into the manager's own vector, so a
    // write through it shows up in rewards, and resizing that vector could leave it dangling.
    EXPECT_EQ(entry->value, 30);
    entry->value = 99;
    EXPECT_EQ(manager.rewards[2].value, 99);
}

TEST_F(CheckIn, AnotherRecordsTextLeavesTheManagerWithoutOne) {
    // A bare date under the manager's key is well-formed text of the wrong type. The manager must
    // fall back to day 0 with today's date, ignore Reward, and not overwrite the text.
    XmlPrefs::Set(kKey, TimeOfYear{4, 3, 2026});
    const std::string before = store.GetString(kKey);
    engine::LogCapture log;
    CheckInRewardManager& manager = Launch();
    manager.Reward(0);
    EXPECT_FALSE(manager.IsRewarded(0));
    ExpectRecord(manager.GetData(), Record(0, {5, 3, 2026}));
    EXPECT_TRUE(heard.items.empty());
    EXPECT_EQ(store.GetString(kKey), before) << "what was stored is left as it is";
}

}  // namespace
