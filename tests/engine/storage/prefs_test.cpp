#include "engine/storage/prefs.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene.hpp"
#include "engine/storage/file_key_value_store.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace {

using engine::FileKeyValueStore;
using engine::MemoryKeyValueStore;
using engine::Prefs;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { Prefs::ProcessStore().DeleteAll(); }
    void TearDown() override {
        Prefs::Release(Prefs::Current());
        Prefs::ProcessStore().DeleteAll();
    }
};

TEST_F(PrefsTest, WithoutAnInstalledStoreCallsReachTheProcessStore) {
    Prefs::SetInt("LevelUnlock", 2);
    Prefs::SetFloat("f", 0.5f);
    Prefs::SetString("s", "t");
    EXPECT_EQ(&Prefs::Current(), &Prefs::ProcessStore());
    EXPECT_EQ(Prefs::ProcessStore().GetInt("LevelUnlock"), 2);
    EXPECT_EQ(Prefs::GetFloat("f"), 0.5f);
    EXPECT_EQ(Prefs::GetString("s"), "t");
    EXPECT_TRUE(Prefs::Save());
}

TEST_F(PrefsTest, AnInstalledStoreReceivesEveryCall) {
    MemoryKeyValueStore store;
    Prefs::Use(store);
    Prefs::SetInt("a", 1);
    Prefs::SetString("b", "x");
    EXPECT_TRUE(store.HasKey("a"));
    EXPECT_FALSE(Prefs::ProcessStore().HasKey("a"));
    EXPECT_EQ(Prefs::GetInt("a", -1), 1);
    EXPECT_EQ(Prefs::GetFloat("a", -1.0f), -1.0f);
    Prefs::DeleteKey("a");
    EXPECT_FALSE(Prefs::HasKey("a"));
    Prefs::DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
}

TEST_F(PrefsTest, SaveFlushesTheInstalledFileStore) {
    engine::testing_support::TempFolder folder;
    FileKeyValueStore store(folder.Path());
    Prefs::Use(store);
    Prefs::SetString("TimeStart", "x");
    EXPECT_TRUE(Prefs::Save());
    EXPECT_FALSE(store.HasPendingChanges());
    EXPECT_EQ(FileKeyValueStore(folder.Path()).GetString("TimeStart"), "x");
}

TEST_F(PrefsTest, ADestroyedStoreHandsTheFacadeBackToTheProcessStore) {
    auto store = std::make_unique<MemoryKeyValueStore>();
    Prefs::Use(*store);
    store.reset();
    Prefs::SetInt("after", 1);
    EXPECT_EQ(Prefs::ProcessStore().GetInt("after"), 1);
}

TEST_F(PrefsTest, DestroyingAStoreThatIsNotCurrentLeavesTheCurrentOneInstalled) {
    MemoryKeyValueStore current;
    Prefs::Use(current);
    { MemoryKeyValueStore other; }
    EXPECT_EQ(&Prefs::Current(), &current);
}

}  // namespace

namespace {

TEST(PrefsFrameFlush, ChangesMadeDuringAFrameAreOnDiskWhenTheFrameEnds) {
    engine::testing_support::TempFolder folder;
    auto store = std::make_unique<FileKeyValueStore>(folder.Path());
    Prefs::Use(*store);
    {
        engine::Scene scene;
        Prefs::SetInt("LevelUnlock", 3);
        EXPECT_TRUE(store->HasPendingChanges());
        scene.Step(1.0 / 64);
        EXPECT_FALSE(store->HasPendingChanges());
        FileKeyValueStore reopened(folder.Path());
        EXPECT_EQ(reopened.GetInt("LevelUnlock"), 3);
    }
    Prefs::Release(*store);
}

}  // namespace
