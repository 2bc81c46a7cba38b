#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"

class CarStage;
class SwipeChecker;

namespace app {

// The part of the observer that watches the small behaviours a player sees
// move: a tarp swiped off, a strap hung (with its segment count), the engine
// idling and stopping, and the "Well done!" banner over the next-level button
// shown and hidden. Each change is said once, after the frame it happened in.
class BehaviourWatch {
public:
    using Say = std::function<void(const std::string&)>;

    explicit BehaviourWatch(Say say) : say_(std::move(say)) {}

    // `stage`: the running stage, or none.
    void AfterFrame(CarStage* stage);

private:
    void WatchSwipes(CarStage& stage);
    void WatchRopes(CarStage& stage);
    void WatchIdling(CarStage& stage);
    void WatchBanner();

    Say say_;
    engine::Ref<CarStage> stage_;
    // Lifting now; said when their object has gone.
    std::vector<engine::Ref<SwipeChecker>> lifting_;
    // The first segment of each hanging already said, so that a rebuild is said again.
    std::vector<engine::Ref<engine::GameObject>> hung_;
    bool idling_ = false;
    bool bannerShown_ = false;
};

}  // namespace app
