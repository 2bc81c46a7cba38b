// The demo's play is pinned: a fixed run (a fresh folder, two vehicles, the
// wall clock held still) hashes its trace, its stored progress and its wallet to a committed
// constant, in every build type. A change that alters what the demo plays
// updates the constant and says why.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include "app/run_game.hpp"
#include "tests/app/pinned_clock.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace {

constexpr std::uint64_t kPinnedHash = 0x8d5388f9e6ab4757ull;

std::uint64_t Fnv1a(const std::string& text, std::uint64_t hash = 14695981039346656037ull) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// The trace without what differs between machines and runs of the same play:
// the wall time of the summary and the folder's paths.
std::string PlayedTrace(const std::string& out) {
    std::istringstream lines(out);
    std::string kept, line;
    while (std::getline(lines, line)) {
        if (line.rfind("summary:", 0) == 0) {
            if (line.find("of wall time") != std::string::npos) line = line.substr(0, line.rfind(','));
            if (line.find("progress kept in ") != std::string::npos) line = line.substr(line.find(';'));
            if (line.rfind("summary: wallet of ", 0) == 0) line = line.substr(0, line.find(" kept in "));
        }
        kept += line + '\n';
    }
    return kept;
}

TEST(Determinism, AFixedRunHashesToThePinnedConstant) {
    app_test::PinnedClock clock;
    engine::testing_support::TempFolder folder;
    app::Options options;
    options.dataFolder = (folder.Path() / "data").string();
    options.vehicles = 2;
    std::ostringstream out, err;
    ASSERT_EQ(app::RunGame(options, out, err), app::kExitPlayed) << err.str();

    const std::string trace = PlayedTrace(out.str());
    const std::string stored = engine::testing_support::ReadText(folder.Path() / "data" / "prefs.kv") +
                               engine::testing_support::ReadText(folder.Path() / "datamoney_data.xml");
    const std::uint64_t hash = Fnv1a(stored, Fnv1a(trace));
    char shown[32];
    std::snprintf(shown, sizeof shown, "0x%016llxull", static_cast<unsigned long long>(hash));
    EXPECT_EQ(hash, kPinnedHash) << "the demo now plays differently; if that is meant, pin " << shown
                                 << " and say why.\ntrace:\n"
                                 << trace << "stored:\n"
                                 << stored;
}

}  // namespace
