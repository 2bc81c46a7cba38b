#pragma once

#include <deque>
#include <vector>

#include "app/autoplay_popups.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

class CanvasReward;
class CarStage;
class ScratchController;
class zTask;

namespace Tarsk {
class BuffMachine;
class CarTask;
class MouseDragBase;
class TapOnCollider;
}  // namespace Tarsk

namespace engine {
class Button;
class Camera;
class Component;
class InputSystem;
class ScratchMask;
}  // namespace engine

namespace app {

class GameScene;

// Plays the game by itself the way a player would: it looks at what is on
// the screen and answers through the input device only — a tap on the home
// screen's vehicle item, on a tap task or on the part it names (once each time
// it shows), strokes held over a card or mask until it is worked off (a tool
// that follows the finger works with it), a polisher held on each dull zone in
// turn, strokes up a tarp until it is gone, a tap on a part option (the second)
// and on the next-level button once its banner has gone. Screen points come
// from the cameras and the UI layout, never from the game's internals.
class Autoplay {
public:
    explicit Autoplay(GameScene& game);

    // Feeds the input of the coming frame: the next point of a gesture under
    // way, or, when a player would act again, the start of a new one.
    void BeforeFrame();

private:
    struct Input {
        enum class Kind { Press, Move, Release } kind;
        engine::Vector2 at;
    };

    void Decide();
    // The popup visits; true while one has the player's attention.
    bool VisitPopups();
    bool UsePopup();
    bool OpenPopupAtStageStart();
    // Today's calendar entry and a spin of the wheel, while the rewards panel
    // shows (once each time it shows, while turns remain); true while the
    // player is at it.
    bool UseRewardsPanel();
    bool TapHomeItem();
    bool TapNextLevelButton();
    // The running task of the stage's model, once a player would look at it.
    engine::Component* TaskToWork(const CarStage& stage);
    void WorkTask(CarStage& stage, zTask& task);
    void WorkCarTask(Tarsk::CarTask& task);
    void ChoosePart(CanvasReward& panel);
    // Takes an option of the second model's part-choice panel while it shows
    // during `task`, once per task; true while the panel shows.
    bool ChooseRewardOption(Tarsk::CarTask& task);
    void Tap(engine::Vector2 at);
    void TapUi(const engine::Component& element);
    // With a `shift`, the finger strokes that far from the mask, for a tool
    // whose tip is that far from the finger.
    void Stroke(const engine::ScratchMask& mask, engine::Vector3 shift = {});
    // Drags a second-family tool of the task over its work (a polisher onto
    // each zone still dull, a scraper's tip over its mask), once the tool has
    // come to rest; false when the task shows no such tool with work left.
    bool WorkDragTool(const Tarsk::CarTask& task);
    bool Settled(Tarsk::MouseDragBase& tool);
    void BuffZones(const Tarsk::BuffMachine& machine, const Tarsk::CarTask& task);
    // Holds over each insect still sitting on the vehicle in turn; false when
    // there is none.
    bool SweepInsects(const zTask& task);
    // Drags a loose piece into its socket, or takes a kit tool by its collider
    // and puts its tip over what it works (rows over a card, a rest on each
    // target) before letting go; false when nothing of the kit is left to do.
    bool WorkKit(const zTask& task);
    // World points row by row over the mask's sprite, the brush's radius apart.
    static std::vector<engine::Vector3> RowsOver(const engine::ScratchMask& mask);
    // Strokes up from the first thing on the task that is lifted by swipes;
    // false when there is none.
    bool SwipeAway(const zTask& task);
    // A notice over the button that goes by itself, which a player reads first.
    static bool BannerShown(const engine::Button& button);
    // Through the main camera unless another is given.
    engine::Vector2 OnScreen(const engine::Vector3& world, const engine::Camera* camera = nullptr) const;

    GameScene& game_;
    engine::InputSystem& input_;
    std::deque<Input> gesture_;
    double nextLook_ = 0.0;
    // A task is looked at a moment after it shows, as a player would.
    engine::Ref<engine::Component> seenTask_;
    double seenSince_ = 0.0;
    // A part tapped once has done its work until it goes out of sight; tapping
    // it again would only repeat it.
    engine::Ref<Tarsk::TapOnCollider> tapped_;
    // A drag tool slides in as it shows; a player waits for it.
    engine::Ref<Tarsk::MouseDragBase> seenTool_;
    double toolSince_ = 0.0;
    engine::Ref<CanvasReward> chosenOn_;
    engine::Ref<Tarsk::CarTask> choseIn_;
    double nextLevelSince_ = -1.0;
    PopupVisits popups_;
    bool rewardsShown_ = false;
    bool spinOwed_ = false;
};

}  // namespace app
