/*
 * Queues one upward swipe as pointer input in gesture_, a press, thirty moves and a release, and
 * tells whether a button has an AutoDisable beneath it.
 */
#include "app/autoplay.hpp"
#include "engine/ui/button.hpp"
#include "game/level/z_task.hpp"
#include "game/screens/auto_disable.hpp"
#include "game/tools/swipe_checker.hpp"

namespace app {
namespace {

// One stroke: 300 pixels straight up, 10 a frame, as a long deliberate swipe.
constexpr int kStrokeSteps = 30;
constexpr float kStrokeStep = 10.0f;

}  // namespace

bool Autoplay::SwipeAway(const zTask& task) {
    // Stops at the first enabled checker, so one call queues one stroke; false means nothing was
    // queued.
    for (const SwipeChecker* swipe : task.gameObject().GetComponentsInChildren<SwipeChecker>()) {
        if (!swipe->enabled()) continue;
        const engine::Vector2 from = OnScreen(swipe->transform().position());
        gesture_.push_back({Input::Kind::Press, from});
        for (int step = 1; step <= kStrokeSteps; ++step)
            gesture_.push_back(
                {Input::Kind::Move, from + engine::Vector2{0, kStrokeStep * static_cast<float>(step)}});
        // Lifts where the last move ended, 30 x 10 = 300 pixels from the press.
        gesture_.push_back({Input::Kind::Release, gesture_.back().at});
        return true;
    }
    return false;
}

bool Autoplay::BannerShown(const engine::Button& button) {
    return button.gameObject().GetComponentInChildren<AutoDisable>() != nullptr;
}

}  // namespace app
