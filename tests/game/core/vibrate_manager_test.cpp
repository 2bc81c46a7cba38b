#include "game/core/vibrate_manager.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene.hpp"
#include "engine/storage/memory_key_value_store.hpp"
#include "engine/storage/prefs.hpp"
#include "services/stand_in_services.hpp"

namespace {

using services::DeviceCall;
using services::HapticFeedback;
using services::HapticPlayed;
using services::VibrationRequested;

class VibrateManagerTest : public ::testing::Test {
protected:
    VibrateManagerTest() { engine::Prefs::Use(store); }
    // The destructor body runs before the members go, so prefs let go of the store while it still
    // exists.
    ~VibrateManagerTest() override { engine::Prefs::Release(store); }

    VibrateManager& Make() { return scene.CreateObject("VibrateManager").AddComponent<VibrateManager>(); }

    static void PlayAll(VibrateManager& m) {
        m.VibrateClick();
        m.VibrateScratch();
        m.VibrateHammer();
        m.VibrateCoin();
        m.VibrateCollect();
    }

    engine::MemoryKeyValueStore store;
    engine::Scene scene;
    services::StandInServices services{scene};
};

TEST_F(VibrateManagerTest, EachFeedbackReachesTheDeviceAsItsOwnHapticOrVibration) {
    auto& m = Make();
    PlayAll(m);
    EXPECT_EQ(services.device.Commands(),
              (std::vector<DeviceCall>{
                  HapticPlayed{HapticFeedback::Selection}, HapticPlayed{HapticFeedback::LightImpact},
                  HapticPlayed{HapticFeedback::MediumImpact}, VibrationRequested{20, 75, true},
                  VibrationRequested{50, std::nullopt, true}}));
}

TEST_F(VibrateManagerTest, TheSwitchDefaultsOnReadsOnlyOneAsOnAndSilencesEverything) {
    struct Case {
        int stored;  // -1: absent
        bool on;
    };
    for (Case c : {Case{-1, true}, Case{1, true}, Case{0, false}, Case{2, false}}) {
        SCOPED_TRACE(c.stored);
        store.DeleteAll();
        if (c.stored >= 0) store.SetInt("isVibrateEnabled", c.stored);
        // The services outlast a round, so commands recorded in the previous one are cleared
        // before the new manager plays.
        services.device.ClearCalls();
        auto& m = Make();
        EXPECT_EQ(m.isVibrateEnabled, c.on);
        PlayAll(m);
        EXPECT_EQ(services.device.Commands().empty(), !c.on);
    }
}

TEST_F(VibrateManagerTest, ToggleFlipsAndStoresTheSwitch) {
    // A stored 2 reads as off, so the first toggle turns the switch on and replaces the 2 with 1.
    store.SetInt("isVibrateEnabled", 2);
    auto& m = Make();
    EXPECT_TRUE(m.ToggleVibrateStatus());
    EXPECT_EQ(store.GetInt("isVibrateEnabled"), 1);
    EXPECT_FALSE(m.ToggleVibrateStatus());
    EXPECT_EQ(store.GetInt("isVibrateEnabled"), 0);
}

}  // namespace
