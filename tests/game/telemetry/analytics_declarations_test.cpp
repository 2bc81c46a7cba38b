/*
 * Checks that the remote config manager's lookup answers no value, both for a key its map holds
 * and for one it does not.
 */
#include <gtest/gtest.h>

#include "game/telemetry/ad_events.hpp"
#include "game/telemetry/logic_adventure_lose.hpp"
#include "game/telemetry/notification_manager.hpp"
#include "game/telemetry/push_notification.hpp"
#include "game/telemetry/remote_config_manager.hpp"
#include "game/telemetry/shape_auto_fill.hpp"

namespace {

TEST(RemoteConfigManager, AnswersNoValueForAnyKeyEvenOnceValuesAreHeld) {
    RemoteConfigManager::Initialize();
    RemoteConfigManager::remoteValues["max_time_loadding"] = "8";
    EXPECT_EQ(RemoteConfigManager::GetRemoteValue("max_time_loadding"), std::nullopt);
    EXPECT_EQ(RemoteConfigManager::GetRemoteValue("Ads_Settings"), std::nullopt);
    // The map is static, so an entry left here would reach later tests.
    RemoteConfigManager::remoteValues.clear();
}

}  // namespace
