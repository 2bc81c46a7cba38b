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
#include <vector>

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

// What the hook of a child process does; set before the fork, so the child
// reads it from its own copy of memory.
struct ChildPlan {
    std::filesystem::path store;    // the store file of the run
    std::filesystem::path savesTo;  // records each complete save here when set
    int killAtSave = -1;            // 0-based save at which the child kills itself
    WriteStep killStep = WriteStep::Write;
    bool killDone = false;
    int saves = 0;  // saves begun so far
};
ChildPlan plan;

void OnWriteStep(WriteStep step, bool done) {
    if (step == WriteStep::Write && !done) ++plan.saves;
    const int save = plan.saves - 1;
    if (save == plan.killAtSave && step == plan.killStep && done == plan.killDone)
        ::kill(::getpid(), SIGKILL);
    if (!plan.savesTo.empty() && step == WriteStep::SyncFolder && done)
        WriteText(plan.savesTo / std::to_string(save), ReadText(plan.store));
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

int LevelUnlock(const std::string& storeText) {
    const auto decoded = engine::key_value_file_format::Decode(storeText);
    return decoded.table.Get("LevelUnlock", 0);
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

    // The saves of a first vehicle played to its end, in order. The game is
    // deterministic, so a later run over a fresh folder makes the same ones.
    std::vector<std::string> RecordSaves() {
        const std::filesystem::path saves = folder.Path() / "saves";
        std::filesystem::create_directories(saves);
        plan = ChildPlan{Store(), saves};
        const int status = PlayInAChild(Data());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
        std::vector<std::string> recorded;
        for (int i = 0; std::filesystem::exists(saves / std::to_string(i)); ++i)
            recorded.push_back(ReadText(saves / std::to_string(i)));
        std::filesystem::remove_all(Data());
        return recorded;
    }

    TempFolder folder;
};

TEST_P(KilledDuringASave, LeavesTheOldOrTheNewWholeStoreAndProgressNeverGoesBack) {
    const std::vector<std::string> saves = RecordSaves();
    // The save that records the finished vehicle, the one that matters most.
    std::size_t progress = 1;
    while (progress < saves.size() && LevelUnlock(saves[progress]) == LevelUnlock(saves[progress - 1]))
        ++progress;
    ASSERT_LT(progress, saves.size()) << "no save moved the progress on among " << saves.size();

    plan = ChildPlan{Store(), {}, static_cast<int>(progress), GetParam().step, GetParam().done};
    const int status = PlayInAChild(Data());
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    const std::string& expected = saves[GetParam().newStoreExpected ? progress : progress - 1];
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
