#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the observer has told of the popups over play, the store page and the
// ads' earnings, so that each change is told once.
struct PopupWatch {
    bool listTold = false;       // the open list's stages
    bool stageChosen = false;    // a stage was started from the open list
    std::vector<bool> switches;  // the open settings' switches as last told
    int stars = 0;               // the open rating popup's lit stars as last told
    std::size_t deviceCalls = 0;
    std::size_t attributionCalls = 0;
    enum class Away { Here, Leaving, Gone } away = Away::Here;  // after a store page opened
    std::optional<bool> rateButtonShown;
    double revenue = 0.0;  // US dollars reported in this run
};

// "0.0125 USD": ad revenue as the trace tells it, whatever the C locale says.
std::string UsDollars(double amount);

}  // namespace app
