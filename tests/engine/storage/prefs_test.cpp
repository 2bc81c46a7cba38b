/*
 * Tests the static facade through which code reaches the current store, first for routing and then
 * for saving at the end of frames. Calls go to the installed store, or to the process store when
 * none is installed or the installed one has been destroyed. In the second half a scene's Step
 * hands changes to the background writer, while a gate holds writes still so that tests can look
 * at the state in between. Because the facade is shared by the whole process, the fixtures have to
 * undo what they install.
 */
#include "engine/storage/prefs.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"
#include "engine/storage/file_key_value_store.hpp"
#include "engine/storage/file_writer.hpp"
#include "engine/storage/key_value_file_format.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "tests/engine/storage/temp_folder.hpp"
#include "tests/engine/storage/write_gate.hpp"

namespace {

namespace fs = std::filesystem;
using engine::FileKeyValueStore;
using engine::MemoryKeyValueStore;
using engine::Prefs;

class PrefsTest : public ::testing::Test {
protected:
    // The process store outlives single tests, so it is emptied before and after each one to keep
    // entries from leaking into the next.
    void SetUp() override { Prefs::ProcessStore().DeleteAll(); }
    void TearDown() override {
        // Runs after the stores local to a test body are gone. Releasing whatever is current
        // leaves the facade on the process store.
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
    // The entry is an integer, so the facade must pass on the store's answer for a wrong kind: the
    // caller's default.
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
    // Destroyed without a Release call. The facade must not keep pointing at it, or the next
    // SetInt would reach a dead object.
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

using engine::LogCapture;
using engine::testing_support::ReadText;
using engine::testing_support::TempFolder;
using engine::testing_support::WriteGate;

// A file store installed for a scene's frames, with the writer watched.
class PrefsFrameFlush : public ::testing::Test {
protected:
    // folder_ is declared before store_ and so already exists when its path is used here.
    PrefsFrameFlush() : store_(std::make_unique<FileKeyValueStore>(folder_.Path())) { Prefs::Use(*store_); }
    ~PrefsFrameFlush() override {
        // One test destroys the store itself and leaves the pointer null, hence the check.
        if (store_) Prefs::Release(*store_);
    }
    std::filesystem::path File() const { return store_->WrittenPath(); }
    // Opens a second store on the folder, which waits for a queued write of the file before
    // reading. -1 means the key is not on disk.
    int OnDisk(std::string_view key) const { return FileKeyValueStore(folder_.Path()).GetInt(key, -1); }

    TempFolder folder_;
    WriteGate gate_;
    std::unique_ptr<FileKeyValueStore> store_;
    engine::Scene scene_;
};

TEST_F(PrefsFrameFlush, ChangesMadeDuringAFrameAreHandedOnWhenTheFrameEnds) {
    Prefs::SetInt("LevelUnlock", 3);
    EXPECT_TRUE(store_->HasPendingChanges());
    scene_.Step(1.0 / 64);
    // Reading the file back waits for its write.
    EXPECT_EQ(OnDisk("LevelUnlock"), 3);
    // The write has ended by now, but the pending state is checked after one more frame, which
    // gives the store the chance to take note of the outcome.
    scene_.Step(1.0 / 64);
    EXPECT_FALSE(store_->HasPendingChanges());
}

TEST_F(PrefsFrameFlush, FramesNeverWaitForTheDiskAndChangesGatherWhileAWriteIsUnderWay) {
    // Level 1 is handed on and held. Levels 2, 3 and 4 are set while it stands still, so they stay
    // in memory and go out as one write with level 4 after the release. That makes two writes for
    // four frames.
    gate_.HoldNext();
    Prefs::SetInt("LevelUnlock", 1);
    scene_.Step(1.0 / 64);
    gate_.WaitUntilHeld();
    // The write of frame 1 stands still; frames go on, and memory with them.
    for (int level = 2; level <= 4; ++level) {
        Prefs::SetInt("LevelUnlock", level);
        scene_.Step(1.0 / 64);
        EXPECT_EQ(Prefs::GetInt("LevelUnlock"), level);
    }
    EXPECT_TRUE(store_->HasPendingChanges());
    gate_.Release();
    EXPECT_TRUE(Prefs::Save()) << "an explicit save waits for the last write";
    EXPECT_FALSE(store_->HasPendingChanges());
    EXPECT_EQ(OnDisk("LevelUnlock"), 4);
    const auto begun = gate_.begun();
    ASSERT_EQ(begun.size(), 2u) << "frames 2 to 4 gathered into one write";
    EXPECT_EQ(engine::key_value_file_format::Decode(begun[1].contents).table.Get("LevelUnlock", 0), 4);
}

TEST_F(PrefsFrameFlush, DestroyingTheStoreWaitsForItsLastWrite) {
    gate_.HoldNext();
    Prefs::SetInt("LevelUnlock", 7);
    scene_.Step(1.0 / 64);
    gate_.WaitUntilHeld();
    // The release has to come from another thread, because destroying the store blocks this one
    // until the held write is done. The short sleep makes it likely that the wait has begun by
    // then.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate_.Release();
    });
    Prefs::Release(*store_);
    store_.reset();
    // Read directly: a new store would wait for the write by itself.
    const auto decoded = engine::key_value_file_format::Decode(ReadText(folder_.Path() / "prefs.kv"));
    // Joined after the read, so that the join cannot be what made the write finish in time.
    releaser.join();
    EXPECT_EQ(decoded.table.Get("LevelUnlock", 0), 7);
}

TEST_F(PrefsFrameFlush, AFailedWriteIsReportedOnceOnTheFramesThreadAndRetriedUntilItGoesThrough) {
    Prefs::SetInt("LevelUnlock", 1);
    ASSERT_TRUE(Prefs::Save());
    const fs::path temporary = store_->TemporaryPath();
    fs::create_directory(temporary);  // every write fails until it goes

    std::vector<std::thread::id> reportedOn;
    LogCapture log;
    // Notes the thread of each log entry, to show that a failure on the writer's thread is
    // reported from the thread that runs the frames.
    const int sink = engine::Log::AddSink(
        [&](const engine::LogEntry&) { reportedOn.push_back(std::this_thread::get_id()); });
    Prefs::SetInt("LevelUnlock", 2);
    for (int frame = 0; frame < 4; ++frame) {
        scene_.Step(1.0 / 64);
        engine::FileWriter::Wait(File());  // let each frame's write end before the next frame
    }
    // Four frames ran against the blocked name, yet the failure is logged once.
    EXPECT_EQ(log.Count("changes kept for the next save"), 1);
    EXPECT_TRUE(store_->HasPendingChanges());
    EXPECT_EQ(OnDisk("LevelUnlock"), 1);

    fs::remove(temporary);
    // This frame hands on the retry and the wait lets it finish. The next frame can then see the
    // success and log it.
    scene_.Step(1.0 / 64);
    engine::FileWriter::Wait(File());
    scene_.Step(1.0 / 64);
    EXPECT_TRUE(log.Contains("saved again"));
    EXPECT_FALSE(store_->HasPendingChanges());
    EXPECT_EQ(OnDisk("LevelUnlock"), 2);
    // The sink refers to a local vector, so it must be removed before the test returns.
    engine::Log::RemoveSink(sink);
    for (const auto& id : reportedOn) EXPECT_EQ(id, std::this_thread::get_id());
}

}  // namespace
