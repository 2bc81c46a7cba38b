// Two launches over one temporary folder that holds the file store and the
// persistent folder, with the wallet file beside that folder. The first launch
// makes the wallet, collects and pays coins, finishes a quest and is paid for
// it, and raises the help level without saving it. After an explicit save the
// folder and the wallet file are copied, as a kill in the middle of a later
// save would leave them (a half-written "money_data.xml.tmp" beside the
// wallet). The second launch, over the copy, reads back the wallet and the
// quests, drops the unfinished write, and has the help level last stored.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/connection.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/platform/app_settings.hpp"
#include "engine/storage/file_key_value_store.hpp"
#include "engine/storage/file_writer.hpp"
#include "engine/storage/prefs.hpp"
#include "game/core/eventon.hpp"
#include "game/economy/money_manager.hpp"
#include "game/economy/quest_manager.hpp"
#include "tests/engine/storage/temp_folder.hpp"
#include "tests/game/economy/economy_support.hpp"

namespace {

namespace fs = std::filesystem;
using engine::testing_support::TempFolder;
using engine::testing_support::WriteText;

constexpr double kFrame = 1.0 / 60;

// One launch: the store over `place`/files, the persistent folder the same,
// and a scene with the two managers as the content authors them.
struct Launch {
    explicit Launch(const fs::path& place) : store(place / "files") {
        engine::AppSettings::SetPersistentDataPath((place / "files").string());
        prefs = std::make_unique<engine::ScopedPrefs>(store);
        wallet = &scene.CreateObject("MoneyManager").AddComponent<MoneyManager>();
        auto& questObject = scene.CreateObject("QuestManager");
        questObject.SetActive(false);
        quests = &questObject.AddComponent<QuestManager>();
        quests->bases = {Quest(QuestKind::QuestA, 2, 2, 50, 25), Quest(QuestKind::QuestB, 5, 5, 80, 0)};
        questObject.SetActive(true);
        // The content pays a quest's reward into the wallet.
        paid = Eventon<QuestRewardEvent>::EventStatic.Add(*this, &Launch::OnPaid);
    }
    ~Launch() {
        paid.Reset();
        engine::FileWriter::Wait(MoneyManager::FilePath());
        engine::AppSettings::Reset();
    }
    void OnPaid(QuestRewardEvent event) { MoneyManager::Instance()->Collect(event.value); }

    engine::FileKeyValueStore store;
    std::unique_ptr<engine::ScopedPrefs> prefs;
    engine::Scene scene;
    MoneyManager* wallet = nullptr;
    QuestManager* quests = nullptr;
    engine::Connection paid;
};

TEST(WalletAndQuests, ASecondLaunchOverACopyTakenAfterASaveGoesOnFromIt) {
    TempFolder folder;
    // Each place holds its persistent folder "files" and, beside it, the
    // wallet "filesmoney_data.xml".
    const fs::path first = folder.Path() / "first";
    const fs::path second = folder.Path() / "second";
    fs::create_directories(first / "files");
    {
        Launch launch(first);
        EXPECT_EQ(launch.wallet->GetData(), (MoneyData{0, 1, 1, true})) << "a first start";
        launch.wallet->Collect(120);
        launch.scene.Step(kFrame);
        launch.wallet->Pay(30);
        launch.quests->Collect(QuestKind::QuestA, 1);
        launch.quests->Collect(QuestKind::QuestA, 1);
        launch.quests->Collect(QuestKind::QuestB, 1);
        ASSERT_TRUE(launch.quests->IsDone(QuestKind::QuestA));
        launch.quests->Reward(QuestKind::QuestA);
        launch.scene.Step(kFrame);
        EXPECT_EQ(launch.wallet->GetData(), (MoneyData{140, 1, 1, true}));
        launch.wallet->UpHelpLevel(3);

        ASSERT_TRUE(engine::Prefs::Save());
        engine::FileWriter::Wait(MoneyManager::FilePath());
        ASSERT_EQ(MoneyManager::FilePath(), (first / "filesmoney_data.xml").string());

        fs::copy(first, second, fs::copy_options::recursive);
        WriteText(second / "filesmoney_data.xml.tmp", "<?xml version=\"1.0\"?>\n<MoneyData>\n  <point>9");
    }

    engine::LogCapture log;
    Launch launch(second);
    EXPECT_EQ(launch.wallet->GetData(), (MoneyData{140, 1, 1, true}))
        << "the help level raised unsaved is lost";
    EXPECT_FALSE(fs::exists(second / "filesmoney_data.xml.tmp"));
    EXPECT_EQ(log.Count("discarded the unfinished write"), 1);
    EXPECT_FALSE(launch.quests->IsDone(QuestKind::QuestA)) << "paid once, its target raised to 4";
    launch.quests->Collect(QuestKind::QuestA, 2);
    EXPECT_TRUE(launch.quests->IsDone(QuestKind::QuestA));
    launch.quests->Collect(QuestKind::QuestB, 3);
    EXPECT_FALSE(launch.quests->IsDone(QuestKind::QuestB)) << "one of five before, four now";
    launch.quests->Reward(QuestKind::QuestA);
    EXPECT_EQ(launch.wallet->GetPoint(), 215) << "the raised reward, 75, paid into the kept 140";
    for (const auto& entry : log.Entries()) {
        if (entry.text.find("discarded the unfinished write") == std::string::npos)
            ADD_FAILURE() << entry.text;
    }
}

}  // namespace
