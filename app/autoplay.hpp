#pragma once

#include <deque>

#include "engine/core/ref.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

class CanvasReward;
class CarStage;
class ScratchController;
class zTask;

namespace Tarsk {
class CarTask;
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
// screen's vehicle item, on a tap task or on the part it names (once), strokes
// held over a card or mask until it is worked off (a tool that follows the finger works
// with it), strokes up a tarp until it is gone, a tap on a part option and on the
// next-level button once its banner has gone. Screen points
// come from the cameras and the UI layout, never from the game's internals.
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
    bool TapHomeItem();
    bool TapNextLevelButton();
    // The running task of the stage's model, once a player would look at it.
    engine::Component* TaskToWork(const CarStage& stage);
    void WorkTask(CarStage& stage, zTask& task);
    void WorkCarTask(Tarsk::CarTask& task);
    void ChoosePart(CanvasReward& panel);
    void Tap(engine::Vector2 at);
    void TapUi(const engine::Component& element);
    void Stroke(const engine::ScratchMask& mask);
    // Holds over each insect still sitting on the vehicle in turn; false when
    // there is none.
    bool SweepInsects(const zTask& task);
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
    // A part tapped once has done its work; tapping it again would only repeat it.
    engine::Ref<Tarsk::TapOnCollider> tapped_;
    engine::Ref<CanvasReward> chosenOn_;
    double nextLevelSince_ = -1.0;
};

}  // namespace app
