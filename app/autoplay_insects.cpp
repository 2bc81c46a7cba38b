#include "app/autoplay.hpp"
#include "game/level/z_task.hpp"
#include "game/tasks/global/insect_info.hpp"

namespace app {
namespace {

// Frames the finger rests on an insect: the spray's contact comes in a fixed
// physics step, which a frame need not have, so a quick pass could miss it.
constexpr int kFramesOnInsect = 12;

}  // namespace

bool Autoplay::SweepInsects(const zTask& task) {
    bool first = true;
    for (const InsectInfo* insect : task.gameObject().GetComponentsInChildren<InsectInfo>()) {
        if (insect->isFalling) continue;
        const engine::Vector2 at = OnScreen(insect->transform().position());
        for (int frame = 0; frame < kFramesOnInsect; ++frame) {
            gesture_.push_back({first ? Input::Kind::Press : Input::Kind::Move, at});
            first = false;
        }
    }
    if (first) return false;
    gesture_.push_back({Input::Kind::Release, gesture_.back().at});
    return true;
}

}  // namespace app
