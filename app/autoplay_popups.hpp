#pragma once

#include <cstddef>

#include "engine/core/ref.hpp"

class CarStage;

namespace app {

// Where the autoplay's player is with the popups over play. Each visit is
// made once a run, at the start of a stage: the stage list at a vehicle's
// last stage (the first stage is replayed, and play goes on at the furthest);
// the settings when the furthest stage comes round again (vibration off and
// on); and, once the run's first vehicle is behind, the rating (five stars, a
// second at the store page, and back), unless the game was rated before.
struct PopupVisits {
    enum class Popup { None, StageList, Settings, Rating };

    Popup open = Popup::None;  // the popup the player opened and is using
    int taps = 0;              // taps made in it so far
    double lastTapAt = 0.0;
    bool listDone = false;
    bool settingsDone = false;
    bool ratingDone = false;
    int firstVehicle = -1;           // the run's first vehicle
    engine::Ref<CarStage> lookedAt;  // the last stage whose start was looked at
    engine::Ref<CarStage> listedAt;  // the stage the list was opened over
    std::size_t deviceCalls = 0;     // the phone's calls looked at so far
    double backAt = -1.0;            // while at the store page: when the player comes back
};

}  // namespace app
