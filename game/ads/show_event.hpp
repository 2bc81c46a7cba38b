#pragma once

#include <string>

// "show_rewarded" or "show_app_open" with the day count, through the telemetry
// manager when the scene has one.
void LogShowEvent(const std::string& name);
