/*
 * Holds the in-memory and the file-backed store to the same rules by running one typed suite on
 * both. The fixture builds the store for the type under test and hands it out through the base
 * interface, so the test bodies do not know which one they use. Whatever is added here has to hold
 * for both.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/storage/file_key_value_store.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace {

using engine::FileKeyValueStore;
using engine::KeyValueStore;
using engine::MemoryKeyValueStore;
using engine::testing_support::TempFolder;

// The behaviour every store shares, run against each implementation.
template <class Store>
class KeyValueStoreContract : public ::testing::Test {
protected:
    // The file store needs a folder of its own for each test. The memory store needs none, so
    // folder_ stays null for it.
    KeyValueStoreContract() {
        if constexpr (std::is_same_v<Store, FileKeyValueStore>) {
            folder_ = std::make_unique<TempFolder>();
            store_ = std::make_unique<FileKeyValueStore>(folder_->Path());
        } else {
            store_ = std::make_unique<MemoryKeyValueStore>();
        }
    }
    KeyValueStore& store() { return *store_; }

private:
    // Must be declared before store_. Members are destroyed in reverse order, so the file store
    // can still write its pending changes into an existing folder.
    std::unique_ptr<TempFolder> folder_;
    std::unique_ptr<KeyValueStore> store_;
};

using Stores = ::testing::Types<MemoryKeyValueStore, FileKeyValueStore>;
TYPED_TEST_SUITE(KeyValueStoreContract, Stores);

TYPED_TEST(KeyValueStoreContract, MissingKeysGiveTheCallersDefault) {
    // this-> is required because the fixture is a template base class, whose members are not found
    // by plain name.
    auto& s = this->store();
    EXPECT_FALSE(s.HasKey("LevelUnlock"));
    EXPECT_EQ(s.GetInt("LevelUnlock"), 0);
    EXPECT_EQ(s.GetInt("LevelUnlock", 7), 7);
    EXPECT_EQ(s.GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(s.GetString("TimeStart"), "");
    EXPECT_EQ(s.GetString("TimeStart", "none"), "none");
}

TYPED_TEST(KeyValueStoreContract, EachKindReadsBackAsStored) {
    auto& s = this->store();
    s.SetInt("LevelUnlock", 3);
    s.SetFloat("volume", 0.75f);
    s.SetString("current_ltv", "0.0123");
    EXPECT_TRUE(s.HasKey("LevelUnlock"));
    EXPECT_EQ(s.GetInt("LevelUnlock", -1), 3);
    EXPECT_EQ(s.GetFloat("volume", -1.0f), 0.75f);
    EXPECT_EQ(s.GetString("current_ltv", "x"), "0.0123");
}

// Kinds are not converted into one another: the string "12" does not read as the integer 12, nor
// the integer 5 as a float. The last three reads show that the failed ones changed nothing.
TYPED_TEST(KeyValueStoreContract, ReadingAnotherKindGivesTheDefaultAndKeepsTheEntry) {
    auto& s = this->store();
    s.SetInt("i", 5);
    s.SetFloat("f", 1.5f);
    s.SetString("s", "12");
    EXPECT_EQ(s.GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(s.GetString("i", "d"), "d");
    EXPECT_EQ(s.GetInt("f", -1), -1);
    EXPECT_EQ(s.GetString("f", "d"), "d");
    EXPECT_EQ(s.GetInt("s", -1), -1);
    EXPECT_EQ(s.GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(s.GetInt("i"), 5);
    EXPECT_EQ(s.GetFloat("f"), 1.5f);
    EXPECT_EQ(s.GetString("s"), "12");
}

TYPED_TEST(KeyValueStoreContract, SettingAnotherKindReplacesTheEntry) {
    auto& s = this->store();
    s.SetInt("k", 5);
    s.SetString("k", "five");
    // A key has one entry whatever its kind, so the integer 5 must not live on beside the string.
    EXPECT_EQ(s.GetInt("k", -1), -1);
    EXPECT_EQ(s.GetString("k"), "five");
}

TYPED_TEST(KeyValueStoreContract, DeleteRemovesOneKeyAndDeleteAllRemovesEvery) {
    auto& s = this->store();
    s.SetInt("a", 1);
    s.SetInt("b", 2);
    s.SetString("c", "3");
    s.DeleteKey("a");
    // Deleting an absent key is allowed and leaves the others alone.
    s.DeleteKey("never-there");
    EXPECT_FALSE(s.HasKey("a"));
    EXPECT_EQ(s.GetInt("a", -1), -1);
    EXPECT_TRUE(s.HasKey("b"));
    s.DeleteAll();
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_FALSE(s.HasKey("c"));
}

}  // namespace
