// The program killed outright (SIGKILL) at each step of a save: the next start
// must find the store as it was before that save or as the save left it, whole,
// and the progress it holds never goes back.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

#include "app/run_game.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/wall_clock.hpp"
#include "engine/storage/atomic_file_write.hpp"
#include "engine/storage/file_key_value_store.hpp"
#include "engine/storage/key_value_file_format.hpp"
#include "tests/app/restore_program.hpp"

namespace {

using app_test::Has;
using app_test::RunRestore;
using engine::WriteStep;
using engine::testing_support::ReadText;
using engine::testing_support::TempFolder;
using engine::testing_support::WriteText;

int LevelUnlock(std::string_view storeText) {
    const auto decoded = engine::key_value_file_format::Decode(storeText);
    return decoded.table.Get("LevelUnlock", 0);
}

// What the hook of a child process does; set before the fork, so the child
// reads it from its own copy of memory. Saves are coalesced, so which of them
// reach the disk depends on timing: the child itself picks the save to die
// in, the first that moves the progress on from what the disk holds (the one
// that records the finished vehicle, the one that matters most), and leaves
// the texts from before and after it beside the data.
struct ChildPlan {
    std::filesystem::path store;  // the store file of the run
    std::filesystem::path notes;  // "before" and "after" of the chosen save go here
    WriteStep killStep = WriteStep::Write;
    bool killDone = false;
    bool chosen = false;
};
ChildPlan plan;

void OnWriteStep(WriteStep step, bool done, const std::filesystem::path& file, std::string_view contents) {
    if (file != plan.store) return;
    if (step == WriteStep::Write && !done && !plan.chosen) {
        // Writes are in order, so the file holds the last complete save.
        const std::string before = ReadText(plan.store);
        if (LevelUnlock(contents) > LevelUnlock(before)) {
            plan.chosen = true;
            WriteText(plan.notes / "before", before);
            WriteText(plan.notes / "after", std::string(contents));
        }
    }
    if (plan.chosen && step == plan.killStep && done == plan.killDone) ::kill(::getpid(), SIGKILL);
}

// Plays one vehicle in a child process over `data` and returns how it ended.
int PlayInAChild(const std::filesystem::path& data) {
    const pid_t child = ::fork();
    if (child == 0) {
        // A clock that stands still makes every run save the same texts.
        engine::WallClock::Set(engine::DateTime::FromLocal(2025, 3, 5, 14, 7, 9, 0, 0)->ToInstant());
        engine::WallClock::SetLocalOffsetMinutes(0);
        engine::SetWriteStepHook(OnWriteStep);
        app::Options options;
        options.dataFolder = data.string();
        options.vehicles = 1;
        options.quiet = true;
        std::ostringstream out;
        std::ostringstream err;
        ::_exit(app::RunGame(options, out, err));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

struct SavePoint {
    const char* name;
    WriteStep step;
    bool done;
    bool newStoreExpected;  // whether the store on disk is already the new one
};

void PrintTo(const SavePoint& point, std::ostream* out) {
    *out << point.name;
}

class KilledDuringASave : public ::testing::TestWithParam<SavePoint> {
protected:
    std::filesystem::path Data() const { return folder.Path() / "data"; }
    std::filesystem::path Store() const { return Data() / engine::FileKeyValueStore::kDefaultFileName; }
    std::filesystem::path Notes() const { return folder.Path() / "notes"; }

    TempFolder folder;
};

TEST_P(KilledDuringASave, LeavesTheOldOrTheNewWholeStoreAndProgressNeverGoesBack) {
    std::filesystem::create_directories(Notes());
    plan = ChildPlan{Store(), Notes(), GetParam().step, GetParam().done};
    const int status = PlayInAChild(Data());
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    ASSERT_TRUE(std::filesystem::exists(Notes() / "after")) << "no save moved the progress on";

    const std::string expected = ReadText(Notes() / (GetParam().newStoreExpected ? "after" : "before"));
    EXPECT_EQ(ReadText(Store()), expected);
    {
        engine::LogCapture log;
        engine::FileKeyValueStore store(Data());
        for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
        EXPECT_EQ(store.GetInt("LevelUnlock"), LevelUnlock(expected));
        EXPECT_FALSE(std::filesystem::exists(store.TemporaryPath())) << "an unfinished write is cleared away";
    }

    const auto next = RunRestore({"--data", Data().string(), "--vehicles", "1", "--quiet"}, folder.Path());
    EXPECT_EQ(next.exitCode, 0) << next.err;
    EXPECT_FALSE(Has(next.err, "damaged")) << next.err;
    EXPECT_GE(LevelUnlock(ReadText(Store())), LevelUnlock(expected) + 1)
        << "the next start goes on from there";
}

INSTANTIATE_TEST_SUITE_P(Points, KilledDuringASave,
                         ::testing::Values(SavePoint{"BeforeWrite", WriteStep::Write, false, false},
                                           SavePoint{"AfterWrite", WriteStep::Write, true, false},
                                           SavePoint{"BeforeFlush", WriteStep::Sync, false, false},
                                           SavePoint{"AfterFlush", WriteStep::Sync, true, false},
                                           SavePoint{"BeforeRename", WriteStep::Rename, false, false},
                                           SavePoint{"AfterRename", WriteStep::Rename, true, true},
                                           SavePoint{"BeforeFolderFlush", WriteStep::SyncFolder, false, true},
                                           SavePoint{"AfterFolderFlush", WriteStep::SyncFolder, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
