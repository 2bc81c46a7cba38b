// A vehicle whose road cannot end must not hang the program: the run stops at
// the bound on the vehicle's time and says where it stood.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_game.hpp"
#include "engine/storage/file_key_value_store.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/z_task.hpp"
#include "tests/app/restore_program.hpp"

namespace {

using app_test::Has;

// One stage whose only task has nothing that could ever end it.
std::vector<app::DemoVehicle> EndlessTable() {
    CleanList stage;
    stage.nameStage = "Endless";
    stage.carStage = std::make_shared<engine::Prefab>("Endless", [](engine::GameObject& root) {
        auto& carStage = root.AddComponent<CarStage>();
        auto& task = root.CreateChild("Wait forever");
        task.SetActive(false);
        carStage._tasks.push_back(&task.AddComponent<zTask>());
    });
    app::DemoVehicle vehicle{"Wreck", {}};
    vehicle.car.listCarStage.push_back(stage);
    return {vehicle};
}

TEST(StuckRoad, StopsAtTheVehicleBoundAndSaysWhereTheRoadStood) {
    engine::testing_support::TempFolder folder;
    app::Options options;
    options.dataFolder = (folder.Path() / "data").string();
    std::ostringstream out;
    std::ostringstream err;

    EXPECT_EQ(app::RunGame(options, EndlessTable(), out, err), app::kExitStuck);
    EXPECT_TRUE(Has(err.str(),
                    "vehicle 1 (Wreck) was not restored within 300.00 s of game time; stuck at "
                    "stage 1 of 1 \"Endless\", task 1 of 1 \"Wait forever\""))
        << err.str();
    EXPECT_TRUE(Has(out.str(), "] stuck: vehicle 1 (Wreck)")) << out.str();
    EXPECT_TRUE(Has(out.str(), "summary: 0 vehicles restored")) << out.str();

    engine::FileKeyValueStore store(folder.Path() / "data");
    EXPECT_EQ(store.GetInt("LevelUnlock"), 0);
    EXPECT_TRUE(store.HasKey("TimeStart")) << "what the run did store is kept";
}

}  // namespace
