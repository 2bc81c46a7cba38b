/*
 * Plays the game by queueing finger input in gesture_ and feeding it to the input system one event
 * a frame. Once the queue is empty and nextLook_ has passed, Decide asks its handlers in a fixed
 * order, popups and panels before the running task, and the first that claims the moment ends the
 * search. A handler works out the screen points of its whole gesture at once, so a target that
 * moves meanwhile is not followed. Work left unfinished is picked up by a later look.
 */
#include "app/autoplay.hpp"

#include <algorithm>
#include <cmath>

#include "app/game_scene.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input_system.hpp"
#include "engine/physics/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scratch/scratch_mask.hpp"
#include "engine/storage/prefs.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/level/basic_task.hpp"
#include "game/level/car_stage.hpp"
#include "game/level/car_task.hpp"
#include "game/level/level_manager.hpp"
#include "game/level/z_task.hpp"
#include "game/rewards/canvas_reward.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_home.hpp"
#include "game/tasks/level2/trash.hpp"
#include "game/tools/scratch_controller.hpp"
#include "game/tools/tap_on_collider.hpp"
#include "game/tools/tarsk/scratch_controller.hpp"
#include "game/tools/tarsk/tap_on_collider.hpp"

namespace app {
namespace {

// Game seconds a player takes to look before acting, and between two acts.
constexpr double kLookAtNewTask = 0.6;
constexpr double kBetweenActs = 0.3;
constexpr double kBeforeNextLevelButton = 1.0;
// The option a player takes on a part panel: the second, behind a video in
// panels of two and of three alike.
constexpr std::size_t kChosenOption = 1;

bool Shown(const engine::Component* c) {
    return c && c->gameObject().activeInHierarchy();
}

}  // namespace

Autoplay::Autoplay(GameScene& game) : game_(game), input_(engine::InputSystem::Of(game.scene)) {}

void Autoplay::BeforeFrame() {
    if (!gesture_.empty()) {
        const Input next = gesture_.front();
        gesture_.pop_front();
        switch (next.kind) {
            case Input::Kind::Press:
                input_.Press(next.at);
                break;
            case Input::Kind::Move:
                input_.Move(next.at);
                break;
            case Input::Kind::Release:
                input_.Release(next.at);
                // A player's hand leaves the screen before the next act.
                nextLook_ = engine::Time::timeAsDouble() + kBetweenActs;
                break;
        }
        return;
    }
    // nextLook_ moves on only with a Release, so a look that queues nothing is repeated on the
    // next frame.
    if (engine::Time::timeAsDouble() >= nextLook_) Decide();
}

void Autoplay::Decide() {
    // True can also mean that a handler is only waiting, such as for a banner to go, and the task
    // then stays untouched.
    if (VisitPopups() || UseRewardsPanel() || TapHomeItem() || TapNextLevelButton()) return;
    const LevelManager* level = game_.levelManager;
    CarStage* stage = level ? level->tempStage.get() : nullptr;
    engine::Component* task = stage ? TaskToWork(*stage) : nullptr;
    if (!task) return;
    // TaskToWork gives either an entry of _carTasks or the stage's currentTask. The static_cast
    // below depends on everything that is not a Tarsk::CarTask being a zTask.
    if (auto* carTask = dynamic_cast<Tarsk::CarTask*>(task))
        WorkCarTask(*carTask);
    else
        WorkTask(*stage, static_cast<zTask&>(*task));
}

engine::Component* Autoplay::TaskToWork(const CarStage& stage) {
    engine::Component* task = nullptr;
    const LevelManager* level = game_.levelManager;
    if (level && level->levelCurrent > 1) {
        const auto id = static_cast<std::size_t>(stage.taskId);
        if (stage.taskId >= 0 && id < stage._carTasks.size()) task = stage._carTasks[id].get();
    } else {
        task = stage.currentTask.get();
    }
    if (!Shown(task)) return nullptr;
    const double now = engine::Time::timeAsDouble();
    // The clock restarts only for a different task: one first seen at 20.0 is handed out from
    // 20.6, and if it hides and shows again with no other in between, it keeps its old start.
    if (task != seenTask_.get()) {
        seenTask_ = task;
        seenSince_ = now;
    }
    return now - seenSince_ < kLookAtNewTask ? nullptr : task;
}

// The vehicle the player has come furthest with, as the home screen lists it.
bool Autoplay::TapHomeItem() {
    const UIHome* home = UIHome::Instance();
    if (!Shown(home) || home->itemLevels.empty()) return false;
    const int vehicles = static_cast<int>(game_.vehicles.size());
    if (vehicles == 0) return false;
    const int vehicle = LevelManager::WrapLevel(engine::Prefs::GetInt("LevelUnlock"), vehicles);
    if (vehicle >= static_cast<int>(home->itemLevels.size())) return false;
    const ItemLevel* item = home->itemLevels[static_cast<std::size_t>(vehicle)].get();
    if (!Shown(item)) return false;
    TapUi(*item);
    return true;
}

bool Autoplay::TapNextLevelButton() {
    const UIGameplay* gameplay = UIGameplay::Instance();
    const engine::Button* button = gameplay ? gameplay->btnNextLevel.get() : nullptr;
    if (!Shown(button) || !Shown(gameplay)) {
        // A negative time means the button is out of sight, so its next showing waits the full
        // delay.
        nextLevelSince_ = -1.0;
        return false;
    }
    const double now = engine::Time::timeAsDouble();
    if (nextLevelSince_ < 0.0) nextLevelSince_ = now;
    // Waiting reports true as well, which keeps Decide off the task behind the button. First seen
    // at 50.0, the button is tapped from 51.0 on if no banner is shown; time under a banner counts
    // toward that second.
    if (now - nextLevelSince_ < kBeforeNextLevelButton || BannerShown(*button)) return true;
    TapUi(*button);
    return true;
}

void Autoplay::WorkTask(CarStage& stage, zTask& task) {
    // A panel that is found ends the call even if ChoosePart queues nothing, so the task under it
    // is not worked meanwhile.
    if (CanvasReward* panel = task.gameObject().GetComponentInChildren<CanvasReward>()) {
        ChoosePart(*panel);
        return;
    }
    if (WorkKit(task)) return;
    // A player taps a part that is shown and answers (the part taps through the
    // stage's overlay camera); a part that does not answer is left alone.
    for (const TapOnCollider* part : task.gameObject().GetComponentsInChildren<TapOnCollider>())
        if (part->enabled()) {
            Tap(OnScreen(part->transform().position(), stage._overlayCamera.get()));
            return;
        }
    // The short circuit matters: each call queues its own press and release, and only one gesture
    // may start per look.
    if (SweepInsects(task) || SwipeAway(task)) return;
    // Trash answers taps through the main camera, and only the ringed piece.
    for (const auto* trash : task.gameObject().GetComponentsInChildren<Quillon::Velvane::Level2::Trash>())
        if (Shown(trash) && !trash->isCompleted && trash->circleMark &&
            trash->circleMark->activeInHierarchy()) {
            Tap(OnScreen(trash->transform().position()));
            return;
        }
    for (const ScratchController* card : task.gameObject().GetComponentsInChildren<ScratchController>())
        if (card->scratchCardInput && !card->isComplete && card->_scratchCardManager) {
            Stroke(*card->_scratchCardManager);
            return;
        }
    if (const auto* basic = dynamic_cast<const BasicTask*>(&task); basic && basic->isClickable)
        Tap(OnScreen(task.transform().position()));
}

// Second-model parts answer taps through the main camera; masks are wiped
// through their own input, or with the task's drag tool.
void Autoplay::WorkCarTask(Tarsk::CarTask& task) {
    if (ChooseRewardOption(task)) return;
    // A part that went out of sight and shows again (a hint moved on) has new work.
    if (!Shown(tapped_.get())) tapped_ = nullptr;
    for (Tarsk::TapOnCollider* part : task.gameObject().GetComponentsInChildren<Tarsk::TapOnCollider>()) {
        if (part == tapped_.get()) continue;
        const auto* collider = part->GetComponent<engine::Collider2D>();
        if (!collider || !collider->isActiveAndEnabled()) continue;
        tapped_ = part;
        Tap(OnScreen(part->transform().position()));
        return;
    }
    // Goes before the bare masks because it also reports true while a tool is still sliding in,
    // and the finger must not wipe in its place.
    if (WorkDragTool(task)) return;
    for (const auto* mask : task.gameObject().GetComponentsInChildren<Tarsk::ScratchController>())
        if (!mask->_isComplete && mask->_scratchCardManager && mask->_scratchCardManager->inputEnabled()) {
            Stroke(*mask->_scratchCardManager);
            return;
        }
}

void Autoplay::ChoosePart(CanvasReward& panel) {
    const engine::GameObject* content = panel.main.get();
    // chosenOn_ is set only once the option's button is shown, so a panel still hidden is tried
    // again on a later look, while an answered one is left alone.
    if (&panel == chosenOn_.get() || !content || !content->activeInHierarchy()) return;
    if (panel.btnRewards.empty()) return;
    // Three options give index 1, a single one gives 0. The empty check above keeps size() - 1
    // from wrapping round.
    const std::size_t option = std::min(kChosenOption, panel.btnRewards.size() - 1);
    const btnReward* button = panel.btnRewards[option].get();
    if (!Shown(button)) return;
    chosenOn_ = &panel;
    TapUi(*button);
}

void Autoplay::Tap(engine::Vector2 at) {
    gesture_.push_back({Input::Kind::Press, at});
    gesture_.push_back({Input::Kind::Release, at});
}

void Autoplay::TapUi(const engine::Component& element) {
    if (const auto* rect = element.GetComponent<engine::RectTransform>()) Tap(rect->screenRect().center());
}

std::vector<engine::Vector3> Autoplay::RowsOver(const engine::ScratchMask& mask) {
    std::vector<engine::Vector3> points;
    const engine::SpriteRenderer* renderer = mask.spriteRenderer();
    if (!renderer) return points;
    const engine::Bounds bounds = renderer->bounds();
    const float pixelsPerUnit = std::max(1.0f, renderer->sprite().pixelsPerUnit());
    // Brush pixels become world units: 50 pixels at 100 per unit and scale 1 give 0.5. The floor
    // keeps both steps above zero, without which the row loop would not end.
    const float radius =
        std::max(0.05f, mask.brushRadius() / pixelsPerUnit * mask.transform().lossyScale().x);
    const engine::Vector3 low = bounds.min();
    const engine::Vector3 high = bounds.max();
    // Less than a brush's diameter, so neighbouring rows overlap by 0.6 of the radius.
    const float rowStep = radius * 1.4f;
    const float pointStep = radius;
    bool rightwards = true;
    // With radius 0.5 and a sprite from 0 to 2, rows lie at 0.3, 1.0 and 1.7; the next, 2.4, is
    // past the limit of 2.25.
    for (float y = low.y + radius * 0.6f; y < high.y + radius * 0.5f; y += rowStep) {
        // Rows run half a radius past both edges and alternate in direction, so the held finger
        // passes from one row to the next by a single row step.
        const float from = rightwards ? low.x - radius * 0.5f : high.x + radius * 0.5f;
        const float to = rightwards ? high.x + radius * 0.5f : low.x - radius * 0.5f;
        // A sprite 3 wide at radius 0.5 spans 3.5, which makes 7 gaps and 8 points.
        const int count = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / pointStep)));
        for (int i = 0; i <= count; ++i)
            points.push_back({from + (to - from) * static_cast<float>(i) / static_cast<float>(count), y, 0});
        rightwards = !rightwards;
    }
    return points;
}

// One held stroke over the mask, row by row with a little overlap, one point a
// frame; the brush joins the points of a stroke, so a row needs few of them.
void Autoplay::Stroke(const engine::ScratchMask& mask, engine::Vector3 shift) {
    bool first = true;
    for (const engine::Vector3& at : RowsOver(mask)) {
        gesture_.push_back(
            {first ? Input::Kind::Press : Input::Kind::Move, OnScreen({at.x + shift.x, at.y + shift.y, 0})});
        first = false;
    }
    // Still first means the mask gave no points: nothing was pressed, so there is nothing to
    // release.
    if (!first) gesture_.push_back({Input::Kind::Release, gesture_.back().at});
}

engine::Vector2 Autoplay::OnScreen(const engine::Vector3& world, const engine::Camera* camera) const {
    if (!camera) camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

}  // namespace app
