#pragma once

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

}  // namespace app_test
