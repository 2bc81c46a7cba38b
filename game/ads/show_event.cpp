/*
 * Attaches the game manager's day count to the named event; without a telemetry manager nothing is
 * sent.
 */
#include "game/ads/show_event.hpp"

#include "game/core/game_manager.hpp"
#include "game/telemetry/telemetry_manager.hpp"

void LogShowEvent(const std::string& name) {
    if (TelemetryManager* telemetry = TelemetryManager::Instance())
        telemetry->LogEvent(name, std::vector<MyParam>{MyParam("dayCount", GameManager::GetDayCount())});
}
