/*
 * Works the draggable things of a task by queueing one complete drag per call. WorkKit first
 * carries a loose piece to an open socket; failing that, it takes the first tool with work left.
 * The helpers describe that work as a TipPath, world points for the tool's tip with the frames to
 * stay on each, and WorkKit shifts them to where the finger must be. An empty path means the tool
 * has nothing to do, and the search goes on.
 */
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "app/autoplay.hpp"
#include "app/game_scene.hpp"
#include "engine/physics/collider_2d.hpp"
#include "game/level/z_task.hpp"
#include "game/tools/drag_object.hpp"
#include "game/tools/new_card.hpp"
#include "game/tools/new_drag_drop.hpp"
#include "game/tools/new_tool_draw.hpp"
#include "game/tools/new_tool_fade.hpp"
#include "game/tools/new_tool_trigger.hpp"
#include "game/tools/trigger_lock.hpp"

namespace app {
namespace {

using engine::GameObject;
using engine::Vector3;

// Long enough on a target for the grabber's half-second spacing.
constexpr int kFramesOnTarget = 36;
// A piece is carried this far a frame.
constexpr float kCarryStep = 0.25f;

// Stricter than being shown: the component itself must be enabled too. Null is not live.
bool Live(const engine::Component* c) {
    return c && c->enabled() && c->gameObject().activeInHierarchy();
}

// Where the tip goes, and for how many frames.
using TipPath = std::vector<std::pair<Vector3, int>>;

// The card the sponge works now, while it still takes work.
const engine::ScratchMask* CurrentCard(const GameObject& task, const NewToolDraw& draw) {
    // A card counts only if it shares its mask with the sponge; with no such card the sponge's
    // path stays empty and WorkKit passes it over.
    for (const NewCard* card : task.GetComponentsInChildren<NewCard>())
        if (Live(card) && card->isActive && card->scratchCardManager &&
            card->scratchCardManager == draw.scratchCardManager)
            return card->scratchCardManager.get();
    return nullptr;
}

TipPath OverTargets(const NewToolTrigger& claw) {
    TipPath path;
    for (const auto& target : claw.listTrigger)
        if (target && target->isActive && target->gameObject().activeInHierarchy())
            path.emplace_back(target->transform().position(), kFramesOnTarget);
    return path;
}

// Each smudge as long as its contact time left, and a little more.
TipPath OverSmudges(const NewToolFade& cloth) {
    TipPath path;
    for (const auto& smudge : cloth.listTrigger)
        if (smudge && smudge->isActive && smudge->gameObject().activeInHierarchy()) {
            // Contact time is turned into frames and rounded up: 9.5 frames' worth gives 10 + 3 =
            // 13. With no time left the smudge still gets the 3 extra frames.
            const int frames = static_cast<int>(std::ceil(std::max(0.0f, smudge->t) / GameScene::kFrame)) + 3;
            path.emplace_back(smudge->transform().position(), frames);
        }
    return path;
}

// A piece is taken by a collider of a child (a strap, a handle) when it has one.
Vector3 GripOf(const DragObject& piece) {
    for (const engine::Collider2D* collider :
         piece.gameObject().GetComponentsInChildren<engine::Collider2D>())
        if (&collider->gameObject() != &piece.gameObject() && collider->gameObject().activeInHierarchy())
            return collider->transform().position();
    return piece.transform().position();
}

}  // namespace

bool Autoplay::WorkKit(const zTask& task) {
    const GameObject& root = task.gameObject();
    for (const TriggerLock* socket : root.GetComponentsInChildren<TriggerLock>()) {
        if (!Live(socket) || socket->isLock) continue;
        for (const DragObject* piece : root.GetComponentsInChildren<DragObject>()) {
            if (!Live(piece) || !piece->gameObject().CompareTag("LockRig")) continue;
            const Vector3 grip = GripOf(*piece);
            // The finger aims beside the socket by the grip's offset, so that the piece's own
            // origin lands on it. A piece at x = 2 gripped at 2.5, with its socket at 6, sends the
            // finger to 6.5.
            const Vector3 to = socket->transform().position() + (grip - piece->transform().position());
            const Vector3 way = Vector3(to.x - grip.x, to.y - grip.y, 0);
            // A way of 4 units makes 16 moves. At least one step is kept, so the division below
            // never meets zero when the piece is already in place.
            const int steps = std::max(1, static_cast<int>(std::ceil(way.magnitude() / kCarryStep)));
            gesture_.push_back({Input::Kind::Press, OnScreen(grip)});
            for (int i = 1; i <= steps; ++i)
                gesture_.push_back({Input::Kind::Move, OnScreen(grip + way * (static_cast<float>(i) /
                                                                              static_cast<float>(steps)))});
            gesture_.push_back({Input::Kind::Release, gesture_.back().at});
            return true;
        }
    }
    for (const NewDragDrop* tool : root.GetComponentsInChildren<NewDragDrop>()) {
        if (!Live(tool)) continue;
        const GameObject* tip = nullptr;
        TipPath path;
        // The first live tool component with a tip decides the kind of work; the others on the
        // same object are not tried, even if its path comes out empty.
        if (const auto* draw = tool->GetComponent<NewToolDraw>(); Live(draw) && draw->pos) {
            tip = draw->pos.get();
            if (const engine::ScratchMask* card = CurrentCard(root, *draw))
                for (const Vector3& at : RowsOver(*card)) path.emplace_back(at, 1);
        } else if (const auto* claw = tool->GetComponent<NewToolTrigger>(); Live(claw) && claw->pos) {
            tip = claw->pos.get();
            path = OverTargets(*claw);
        } else if (const auto* cloth = tool->GetComponent<NewToolFade>(); Live(cloth) && cloth->pos) {
            tip = cloth->pos.get();
            path = OverSmudges(*cloth);
        }
        if (!tip || path.empty()) continue;
        // The finger holds the tool where it was taken, and the tip sits off it.
        const Vector3 grip = tool->transform().position() - tip->transform().position();
        // A tool at y = 1 with its tip at y = -1 gives a grip of +2, so the finger stays 2 above
        // each point the tip should reach.
        gesture_.push_back({Input::Kind::Press, OnScreen(tool->transform().position())});
        for (const auto& [at, frames] : path)
            for (int i = 0; i < frames; ++i) gesture_.push_back({Input::Kind::Move, OnScreen(at + grip)});
        gesture_.push_back({Input::Kind::Release, gesture_.back().at});
        return true;
    }
    return false;
}

}  // namespace app
