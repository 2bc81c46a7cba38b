#include <algorithm>
#include <cmath>

#include "app/autoplay.hpp"
#include "app/game_scene.hpp"
#include "engine/core/time.hpp"
#include "game/level/car_task.hpp"
#include "game/tools/tarsk/buff_machine.hpp"
#include "game/tools/tarsk/scratch_collision.hpp"
#include "game/tools/tarsk/scratch_controller.hpp"
#include "game/tools/tarsk/tool_scratch.hpp"

namespace app {
namespace {

// A tool slides in for half a second as it shows.
constexpr double kToolArrives = 0.6;
// Frames the polisher rests on a zone beyond the buffing it still needs: its
// contact is counted in fixed physics steps, which a frame need not have.
constexpr int kExtraFramesOnZone = 6;

}  // namespace

bool Autoplay::Settled(Tarsk::MouseDragBase& tool) {
    const double now = engine::Time::timeAsDouble();
    if (&tool != seenTool_.get()) {
        seenTool_ = &tool;
        toolSince_ = now;
    }
    return now - toolSince_ >= kToolArrives;
}

bool Autoplay::WorkDragTool(const Tarsk::CarTask& task) {
    const engine::GameObject& object = task.gameObject();
    for (Tarsk::BuffMachine* machine : object.GetComponentsInChildren<Tarsk::BuffMachine>()) {
        bool dull = false;
        for (const Tarsk::ScratchCollision* zone : object.GetComponentsInChildren<Tarsk::ScratchCollision>())
            dull = dull || !zone->isCompleted;
        if (!dull) continue;
        if (Settled(*machine)) BuffZones(*machine, task);
        return true;
    }
    for (Tarsk::ToolScratch* tool : object.GetComponentsInChildren<Tarsk::ToolScratch>()) {
        const Tarsk::ScratchController* watcher = tool->_scratchController.get();
        const engine::ScratchMask* mask = tool->_scratchCardManager.get();
        const engine::GameObject* tip = tool->_pointScratch.get();
        if (!watcher || watcher->_isComplete || !mask || !tip) continue;
        if (Settled(*tool)) Stroke(*mask, tool->transform().position() - tip->transform().position());
        return true;
    }
    return false;
}

// Picks the polisher up where it rests and holds it on each dull zone in turn.
void Autoplay::BuffZones(const Tarsk::BuffMachine& machine, const Tarsk::CarTask& task) {
    gesture_.push_back({Input::Kind::Press, OnScreen(machine.transform().position())});
    for (const Tarsk::ScratchCollision* zone :
         task.gameObject().GetComponentsInChildren<Tarsk::ScratchCollision>()) {
        if (zone->isCompleted) continue;
        const double left = std::max(0.0f, zone->maxAmount - zone->amount);
        const int frames = static_cast<int>(std::ceil(left / GameScene::kFrame)) + kExtraFramesOnZone;
        const engine::Vector2 at = OnScreen(zone->transform().position());
        for (int i = 0; i < frames; ++i) gesture_.push_back({Input::Kind::Move, at});
    }
    gesture_.push_back({Input::Kind::Release, gesture_.back().at});
}

}  // namespace app
