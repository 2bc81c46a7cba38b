// The process killed outright (SIGKILL) at each step of XmlPath::Set: the next
// read finds the old record or the new one, whole, never a mix, and clears
// away what the cut write left.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/storage/atomic_file_write.hpp"
#include "game/core/xml_path.hpp"
#include "tests/engine/storage/temp_folder.hpp"
#include "tests/game/support/stored_records.hpp"

namespace {

namespace fs = std::filesystem;
using engine::WriteStep;
using engine::testing_support::ReadText;
using stored_records::Crate;

// Read by the child from its own copy of memory, set before the fork.
struct KillAt {
    WriteStep step = WriteStep::Write;
    bool done = false;
} killAt;

void OnWriteStep(WriteStep step, bool done, const fs::path&, std::string_view) {
    if (step == killAt.step && done == killAt.done) ::kill(::getpid(), SIGKILL);
}

struct CrashPoint {
    const char* name;
    WriteStep step;
    bool done;
    bool newRecord;  // whether the file already holds the new record
    bool tmpLeft;    // whether the cut write leaves its temporary file
};

void PrintTo(const CrashPoint& point, std::ostream* out) {
    *out << point.name;
}

class KilledDuringXmlPathSet : public testing::TestWithParam<CrashPoint> {};

TEST_P(KilledDuringXmlPathSet, LeavesTheOldOrTheNewRecordWhole) {
    stored_records::SaveFolders folders;
    const Crate before{1, true};
    const Crate after{2000000, false};
    XmlPath::Set("money_data", before).Wait();
    const std::string beforeText = ReadText(folders.Beside("money_data.xml"));

    killAt = {GetParam().step, GetParam().done};
    const pid_t child = ::fork();
    if (child == 0) {
        engine::SetWriteStepHook(OnWriteStep);
        XmlPath::Set("money_data", after).Wait();
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    EXPECT_EQ(fs::exists(folders.Beside("money_data.xml.tmp")), GetParam().tmpLeft);
    engine::LogCapture log;
    EXPECT_EQ(XmlPath::Get<Crate>("money_data"), GetParam().newRecord ? after : before);
    EXPECT_EQ(log.Entries().size(), GetParam().tmpLeft ? 1u : 0u);
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "discarded the unfinished write"), GetParam().tmpLeft);
    EXPECT_FALSE(fs::exists(folders.Beside("money_data.xml.tmp")));
    if (!GetParam().newRecord) {
        EXPECT_EQ(ReadText(folders.Beside("money_data.xml")), beforeText);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Points, KilledDuringXmlPathSet,
    testing::Values(CrashPoint{"BeforeWrite", WriteStep::Write, false, false, true},
                    CrashPoint{"AfterWrite", WriteStep::Write, true, false, true},
                    CrashPoint{"BeforeFlush", WriteStep::Sync, false, false, true},
                    CrashPoint{"AfterFlush", WriteStep::Sync, true, false, true},
                    CrashPoint{"BeforeRename", WriteStep::Rename, false, false, true},
                    CrashPoint{"AfterRename", WriteStep::Rename, true, true, false},
                    CrashPoint{"BeforeFolderFlush", WriteStep::SyncFolder, false, true, false},
                    CrashPoint{"AfterFolderFlush", WriteStep::SyncFolder, true, true, false}),
    [](const testing::TestParamInfo<CrashPoint>& info) { return info.param.name; });

}  // namespace
