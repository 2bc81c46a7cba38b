#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/math/vector2.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/economy/fortunes_data.hpp"

// The fortune wheel's screen. A spin draws the winning entry, then steps the
// marker from slot to slot (the children of `container`, one per entry, in
// entry order) with real-time pauses that grow by `updateTime` at every step:
// the first step at once, then 2, 3, 4 … × `updateTime`. It makes whole extra
// rounds (drawn from `varianceRound`, none below 0) and stops on the drawn
// slot; then the marker's world position is stored under "BoderPosition" and
// the manager is paid one turn.
//
// While a spin runs the start button stays off and a second start does
// nothing; switching the wheel off ends the spin with nothing paid. A wheel
// without entries, or with fewer slots than entries, refuses to spin (a
// warning, the turn kept). The buttons are wired by the screen's content.
class SpinController : public engine::Component {
public:
    float updateTime = 0.01f;  // the growth of the pause per step, seconds
    // Authored: the bounds of the extra rounds, whole parts taken (first
    // included, second excluded; equal bounds give that number).
    engine::Vector2 varianceRound;
    engine::Ref<engine::GameObject> slotBoder;  // the marker
    engine::Ref<engine::GameObject> container;  // its children are the slots
    engine::Ref<engine::Text> txtCurrentPlayTurn;
    engine::Ref<engine::Text> txtResetTime;
    engine::Ref<engine::Button> btnStart;
    engine::Ref<engine::Button> btnMoreTurn;
    engine::Ref<engine::Button> btnClose;

    // The start button.
    void StartSpin();
    // The more-turns button: the turns back at once (no video is involved).
    void ShowAdVideoReward();
    bool IsSpinning() const { return spin_.IsRunning(); }

protected:
    void OnEnabled() override;
    void OnUpdate() override { Display(); }
    void OnDisabled() override;

private:
    void LoadBoder();
    void SaveBoder();
    void Default();
    void Display();
    engine::Sequence Spining();
    void PutBoderOn(int slot);

    std::string positionKey = "BoderPosition";
    BoderPosition boderPosition;
    float currentUpdateTime = 0.0f;  // the pause after the current step
    int targetPoint = 0;             // steps of the current spin
    int currentPoint = 0;            // steps made so far
    int currentSlot = 0;             // the slot the marker is on
    int minPoint = 0;                // the number of slots
    engine::SequenceHandle spin_;
};
