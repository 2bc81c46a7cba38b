/*
 * Checks how quests count progress, pay out and keep their record in the preferences. Authored
 * quests are set on a disabled manager; enabling it loads the text under "QuestManager" or starts
 * fresh. Collect then adds progress, Reward announces a QuestRewardEvent for each finished quest
 * and raises its target and reward, and both save when they change something. A table runs short
 * sequences of these steps and compares announcements, stored record and IsDone, and the tests
 * after it cover foreign and damaged texts, reloading and a listener that calls back into the
 * manager.
 */
#include "game/economy/quest_manager.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/serial/xml_record.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "tests/game/economy/economy_support.hpp"

// Readable failures: the records as their stored form shows them.
void PrintTo(const QuestRewardEvent& event, std::ostream* out) {
    *out << "{" << engine::EnumMemberName(event.kind).value_or("?") << ", " << event.value << "}";
}
// GoogleTest finds PrintTo by argument-dependent lookup, so the overloads for the game's records
// must stand beside those types, outside the unnamed namespace below.
void PrintTo(const QuestData& data, std::ostream* out) {
    *out << engine::WriteXml(data);
}

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::Prefs;
constexpr QuestKind A = QuestKind::QuestA;
constexpr QuestKind B = QuestKind::QuestB;

// One call on the manager. The value counts for Collect alone; Reward ignores it.
struct Step {
    enum { Collect, Reward } op;
    QuestKind kind;
    int value = 0;
};

struct QuestCase {
    const char* name;
    // The order matters: stored entries and payouts follow the order of this list.
    std::vector<QuestBase> bases;
    std::optional<QuestData> stored;  // under "QuestManager" at the start
    std::vector<Step> steps;
    // The complete list in order, so a payout too many fails the case as much as a missing one.
    std::vector<QuestRewardEvent> announced;
    // None demands that the key does not exist, which is stricter than an empty record.
    std::optional<QuestData> storedAfter;  // none: nothing stored
    // IsDone after the last step, so a payout that raised the target beyond the progress makes it
    // false again.
    bool doneA;
    bool doneB;
};

// Without this, GoogleTest would print a case as raw bytes when it lists or reports it.
void PrintTo(const QuestCase& c, std::ostream* out) {
    *out << c.name;
}

class QuestCases : public testing::TestWithParam<QuestCase> {
protected:
    // Declared before prefs, which refers to it, so the store is there first and is destroyed
    // after it.
    engine::MemoryKeyValueStore store;
    engine::ScopedPrefs prefs{store};
    engine::Scene scene;
    LogCapture log;
};

TEST_P(QuestCases, AnnouncementsStoredRecordAndDone) {
    const QuestCase& c = GetParam();
    // Stored before the manager is enabled, as that is when the record is read.
    if (c.stored) Prefs::SetString("QuestManager", engine::WriteXml(*c.stored));
    auto& object = scene.CreateObject("QuestManager");
    // Kept inactive while the quests are filled in. On an active object the component would be
    // enabled at once and load with no authored quests.
    object.SetActive(false);
    QuestManager& quests = object.AddComponent<QuestManager>();
    quests.bases = c.bases;
    object.SetActive(true);
    Heard<QuestRewardEvent> heard;

    for (const Step& step : c.steps) {
        if (step.op == Step::Collect) {
            quests.Collect(step.kind, step.value);
        } else {
            quests.Reward(step.kind);
        }
    }

    EXPECT_EQ(heard.items, c.announced);
    if (c.storedAfter) {
        // Compares the parsed record instead of the text, so formatting does not matter.
        EXPECT_EQ(engine::ReadXml<QuestData>(Prefs::GetString("QuestManager")), c.storedAfter);
    } else {
        EXPECT_FALSE(Prefs::HasKey("QuestManager"));
    }
    EXPECT_EQ(quests.IsDone(A), c.doneA);
    EXPECT_EQ(quests.IsDone(B), c.doneB);
    // No case may log anything. The message indexes the first entry, which works because it is
    // built only when the check fails, and then there is one.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries()[0].text;
}

using Saveds = std::vector<QuestSaved>;
// Target 10 raised by 5, reward 100 raised by 50. Its stored entry reads kind, progress, target,
// reward, so a fresh one is {B, 0, 10, 100}.
const QuestBase kB10 = Quest(B, 10, 5, 100, 50);

// A payout keeps the progress and pays a quest once per call. With 22 collected on kB10, targets
// 10, 15 and 20 pay 100, 150 and 200, and the fourth call finds 25 unreached. Of three A quests
// with targets 2, 5 and 3 and progress 3, the first and third pay; the first then has target 3,
// still reached, so A stays done because one finished quest is enough. Sums are held at INT_MAX,
// where a target can be reached again and again.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestCases,
    testing::Values(QuestCase{"APayoutRaisesTargetAndRewardAndKeepsTheProgress",
                              {kB10},
                              {},
                              {{Step::Collect, B, 12}, {Step::Reward, B}},
                              {{B, 100}},
                              QuestData{Saveds{{B, 12, 15, 150}}},
                              false,
                              false},
                    QuestCase{"ProgressReachingTheTargetIsDone",
                              {kB10},
                              {},
                              {{Step::Collect, B, 12}},
                              {},
                              QuestData{Saveds{{B, 12, 10, 100}}},
                              false,
                              true},
                    QuestCase{"ProgressCountsForTheQuestsOfItsKindOnly",
                              {Quest(A, 1, 1, 10, 0), Quest(B, 1, 1, 20, 0)},
                              {},
                              {{Step::Collect, B, 1}},
                              {},
                              QuestData{Saveds{{A, 0, 1, 10}, {B, 1, 1, 20}}},
                              false,
                              true},
                    QuestCase{"QuestsOfOneKindAllCollectAndEachFinishedOneIsPaidInOrder",
                              {Quest(A, 2, 1, 10, 0), Quest(A, 5, 1, 20, 0), Quest(A, 3, 1, 30, 0)},
                              {},
                              {{Step::Collect, A, 3}, {Step::Reward, A}},
                              {{A, 10}, {A, 30}},
                              QuestData{Saveds{{A, 3, 3, 10}, {A, 3, 5, 20}, {A, 3, 4, 30}}},
                              true,
                              false},
                    QuestCase{"ARewardWithNothingFinishedChangesNothing",
                              {kB10},
                              {},
                              {{Step::Collect, B, 3}, {Step::Reward, B}},
                              {},
                              QuestData{Saveds{{B, 3, 10, 100}}},
                              false,
                              false},
                    QuestCase{"NothingIsStoredBeforeTheFirstCollectOrPayout",
                              {kB10},
                              {},
                              {{Step::Reward, B}},
                              {},
                              {},
                              false,
                              false},
                    QuestCase{"ProgressFarBeyondPaysOncePerCallWhileTheRaisedTargetIsReached",
                              {kB10},
                              {},
                              {{Step::Collect, B, 22},
                               {Step::Reward, B},
                               {Step::Reward, B},
                               {Step::Reward, B},
                               {Step::Reward, B}},
                              {{B, 100}, {B, 150}, {B, 200}},
                              QuestData{Saveds{{B, 22, 25, 250}}},
                              false,
                              false},
                    QuestCase{"TheStoredRecordReplacesTheFreshOne",
                              {kB10},
                              QuestData{Saveds{{B, 14, 15, 150}}},
                              {{Step::Collect, B, 1}},
                              {},
                              QuestData{Saveds{{B, 15, 15, 150}}},
                              false,
                              true},
                    // A build that added a quest: it gets a fresh entry and counts.
                    QuestCase{"AnAuthoredQuestTheStoredListLacksStartsFresh",
                              {kB10, Quest(A, 1, 1, 7, 1)},
                              QuestData{Saveds{{B, 4, 10, 100}}},
                              {{Step::Collect, A, 1}, {Step::Reward, A}},
                              {{A, 7}},
                              QuestData{Saveds{{B, 4, 10, 100}, {A, 1, 2, 8}}},
                              false,
                              false},
                    // A build that dropped a quest: its entry stays stored and counts for nothing.
                    QuestCase{"AStoredEntryPastTheAuthoredQuestsIsKeptAndSkipped",
                              {kB10},
                              QuestData{Saveds{{B, 4, 10, 100}, {A, 9, 1, 50}}},
                              {{Step::Collect, A, 1}, {Step::Reward, A}, {Step::Collect, B, 1}},
                              {},
                              QuestData{Saveds{{B, 5, 10, 100}, {A, 9, 1, 50}}},
                              false,
                              false},
                    QuestCase{"ProgressSaturates",
                              {kB10},
                              QuestData{Saveds{{B, INT_MAX - 1, 10, 100}}},
                              {{Step::Collect, B, INT_MAX}, {Step::Collect, B, INT_MAX}},
                              {},
                              QuestData{Saveds{{B, INT_MAX, 10, 100}}},
                              false,
                              true},
                    QuestCase{"TargetAndRewardSaturate",
                              {Quest(B, 1, INT_MAX, 1, INT_MAX)},
                              QuestData{Saveds{{B, INT_MAX, INT_MAX - 2, INT_MAX - 1}}},
                              {{Step::Reward, B}, {Step::Reward, B}},
                              {{B, INT_MAX - 1}, {B, INT_MAX}},
                              QuestData{Saveds{{B, INT_MAX, INT_MAX, INT_MAX}}},
                              false,
                              true},
                    QuestCase{"NoAuthoredQuestsMeansNoRecord",
                              {},
                              {},
                              {{Step::Collect, A, 1}, {Step::Reward, A}},
                              {},
                              {},
                              false,
                              false}),
    [](const testing::TestParamInfo<QuestCase>& info) { return info.param.name; });

// For tests that change the stored text or the listeners themselves between steps, which the table
// cannot express.
class QuestRecordTest : public testing::Test {
protected:
    // Fills in the quests before enabling, as the load needs them. Text the load should see must
    // be stored before the call. The scene owns the manager, so the reference lasts as long as the
    // scene keeps the object.
    QuestManager& Launch(std::vector<QuestBase> bases) {
        auto& object = scene.CreateObject("QuestManager");
        object.SetActive(false);
        QuestManager& quests = object.AddComponent<QuestManager>();
        quests.bases = std::move(bases);
        object.SetActive(true);
        return quests;
    }

    engine::MemoryKeyValueStore store;
    engine::ScopedPrefs prefs{store};
    engine::Scene scene;
    LogCapture log;
};

TEST_F(QuestRecordTest, AnotherRecordsTextLeavesTheQuestsInertAndIsKept) {
    const std::string foreign = "<MoneyData><point>5</point></MoneyData>";
    Prefs::SetString("QuestManager", foreign);
    QuestManager& quests = Launch({kB10});
    Heard<QuestRewardEvent> heard;
    // 50 is far beyond the target of 10, so a manager that had started fresh would be done, pay
    // out and overwrite the foreign text.
    quests.Collect(B, 50);
    quests.Reward(B);
    EXPECT_FALSE(quests.IsDone(B));
    EXPECT_TRUE(heard.items.empty());
    EXPECT_EQ(Prefs::GetString("QuestManager"), foreign);
    EXPECT_EQ(log.Count("holds no QuestData"), 1);
}

TEST_F(QuestRecordTest, ADamagedTextIsMovedAsideAndTheQuestsStartFresh) {
    const std::string damaged =
        "<QuestData><saveds><QuestSaved><kind>QuestC</kind><collected>3</collected></QuestSaved></saveds>"
        "</QuestData>";
    // The root is the right one and the XML is well formed, yet the content cannot be read as a
    // record, which counts as damage and not as another record's text.
    Prefs::SetString("QuestManager", damaged);
    QuestManager& quests = Launch({kB10});
    EXPECT_EQ(Prefs::GetString("QuestManager.damaged-1"), damaged);
    // The text is moved, not copied, and the fresh start is not saved by itself. The key comes
    // back with the first Collect.
    EXPECT_FALSE(Prefs::HasKey("QuestManager"));
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "QuestManager.damaged-1"));

    // Progress equal to the target is enough: 10 of 10 is done.
    quests.Collect(B, 10);
    EXPECT_TRUE(quests.IsDone(B));
    EXPECT_EQ(engine::ReadXml<QuestData>(Prefs::GetString("QuestManager")),
              (QuestData{Saveds{{B, 10, 10, 100}}}));
}

TEST_F(QuestRecordTest, EveryEnableReloadsTheStoredRecord) {
    QuestManager& quests = Launch({kB10});
    quests.Collect(B, 4);
    quests.gameObject().SetActive(false);
    // Replaces the record while the manager is disabled. The 4 still in memory would not be done,
    // so a true answer below proves that enabling read the 10.
    Prefs::SetString("QuestManager", engine::WriteXml(QuestData{Saveds{{B, 10, 10, 100}}}));
    quests.gameObject().SetActive(true);
    EXPECT_TRUE(quests.IsDone(B));
}

// A listener of the payout may itself count progress on the manager, whose
// save reloads the record under the payout's loop.
TEST_F(QuestRecordTest, AListenerThatCollectsDuringAPayoutLosesNothing) {
    QuestManager& quests = Launch({Quest(A, 1, 1, 10, 5), Quest(A, 1, 1, 20, 5)});
    // Counts one more for kind A on every payout, from inside the manager's own Reward call.
    struct CollectOnPayout {
        QuestManager* quests;
        void On(QuestRewardEvent) { quests->Collect(QuestKind::QuestA, 1); }
    } listener{&quests};
    // Declared after the listener, so the connection is dropped before the object it calls.
    engine::Connection connection =
        Eventon<QuestRewardEvent>::EventStatic.Add(listener, &CollectOnPayout::On);
    Heard<QuestRewardEvent> heard;
    quests.Collect(A, 1);
    // Both quests start this call at 1 of 1. The first pays 10 and moves to target 2 and reward
    // 15, and the listener lifts both to 2. The second pays 20 and moves to target 2 and reward
    // 25, and the listener lifts both to 3. The first has reached its new target by then, but is
    // not paid again within the call. Lost progress or a lost raise would show in the stored
    // entries.
    quests.Reward(A);
    EXPECT_EQ(heard.items, (std::vector<QuestRewardEvent>{{A, 10}, {A, 20}}));
    EXPECT_EQ(engine::ReadXml<QuestData>(Prefs::GetString("QuestManager")),
              (QuestData{Saveds{{A, 3, 2, 15}, {A, 3, 2, 25}}}));
}

TEST_F(QuestRecordTest, TheInstanceIsTheLiveQuestManagerOfTheScene) {
    // Each test has its own scene, so an instance left behind by an earlier test would show here.
    EXPECT_EQ(QuestManager::Instance(), nullptr);
    QuestManager& quests = Launch({kB10});
    EXPECT_EQ(QuestManager::Instance(), &quests);
}

}  // namespace
