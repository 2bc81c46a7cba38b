#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/app_settings.hpp"
#include "engine/storage/file_writer.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace app_test {

// What one run of the built program printed and answered.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the program with `arguments`, its output caught in files under `scratch`;
// `shellSetUp` (say "ulimit -f 2") runs in the program's shell before it.
inline ProgramRun RunRestore(const std::vector<std::string>& arguments, const std::filesystem::path& scratch,
                             const std::string& shellSetUp = {}) {
    auto quoted = [](const std::string& text) {
        std::string q = "'";
        for (char c : text) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    };
    const std::filesystem::path out = scratch / "run.out";
    const std::filesystem::path err = scratch / "run.err";
    std::string command = shellSetUp.empty() ? "" : shellSetUp + "; ";
    command += quoted(RESTORE_PROGRAM);
    for (const std::string& argument : arguments) command += ' ' + quoted(argument);
    command += " >" + quoted(out.string()) + " 2>" + quoted(err.string());
    const int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = engine::testing_support::ReadText(out);
    run.err = engine::testing_support::ReadText(err);
    return run;
}

// The persistent folder of a launch played in-process, inside a temporary
// folder of its own: the game keeps files beside that folder too (the
// wallet), and never in the player's own.
class ScratchPersistentFolder {
public:
    ScratchPersistentFolder() {
        engine::AppSettings::SetPersistentDataPath((temp_.Path() / "data").string());
    }
    // The writer thread may still be saving into the folder.
    ~ScratchPersistentFolder() {
        engine::FileWriter::WaitAll();
        engine::AppSettings::Reset();
    }
    ScratchPersistentFolder(const ScratchPersistentFolder&) = delete;
    ScratchPersistentFolder& operator=(const ScratchPersistentFolder&) = delete;

private:
    engine::testing_support::TempFolder temp_;
};

inline bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The coins the daily rewards gave, as the trace says them: "(+20 coins)".
inline int RewardCoins(const std::string& trace) {
    int coins = 0;
    const std::string mark = "(+";
    for (std::size_t at = trace.find(mark); at != std::string::npos; at = trace.find(mark, at + 1)) {
        const std::size_t end = trace.find(" coin", at);
        if (end != std::string::npos)
            coins += std::stoi(trace.substr(at + mark.size(), end - at - mark.size()));
    }
    return coins;
}

// Each line in order, each after the one before.
inline void ExpectInOrder(const std::string& trace, const std::vector<std::string>& lines) {
    std::size_t at = 0;
    for (const std::string& line : lines) {
        const std::size_t found = trace.find(line, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << trace;
        at = found + line.size();
    }
}

}  // namespace app_test
