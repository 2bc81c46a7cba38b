#include "engine/storage/damaged_name.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(DamagedName, TakesTheFirstFreeNumberFromOne) {
    EXPECT_EQ(engine::DamagedName("prefs.kv", 3), "prefs.kv.damaged-3");
    std::set<std::string> taken;
    auto isTaken = [&taken](const std::string& name) { return taken.count(name) > 0; };
    EXPECT_EQ(engine::FirstFreeDamagedName("QuestManager", isTaken), "QuestManager.damaged-1");
    // A gap left by a name removed by hand is used again before going higher.
    taken = {"QuestManager.damaged-1", "QuestManager.damaged-3"};
    EXPECT_EQ(engine::FirstFreeDamagedName("QuestManager", isTaken), "QuestManager.damaged-2");
}

}  // namespace
