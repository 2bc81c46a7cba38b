#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/ui/button.hpp"
#include "game/rewards/btn_reward.hpp"
#include "game/rewards/sprites_type.hpp"

// The first task model's part-choice panel: two or three options of one part
// kind. With three the first is free; every other option is granted only after
// a rewarded video has closed. A choice is stored per vehicle and announced, so
// every display of the kind follows at once. Hiding the panel and moving on to
// the next task are the authored wiring of onRewarded and withoutDelayedRewarded.
class CanvasReward : public engine::Component {
public:
    SpritesType _spritesType = SpritesType::tyres;
    std::vector<engine::Sprite> rewardSprites;       // one per button, in button order
    std::vector<engine::Ref<btnReward>> btnRewards;  // two or three
    float delayTime = 0.0f;                          // game seconds to withoutDelayedRewarded
    engine::Hook<> onRewarded;                       // at once after a choice
    engine::Hook<> withoutDelayedRewarded;           // delayTime after a choice
    engine::Hook<> onSkip;                           // the close button
    engine::Ref<engine::GameObject> main;            // the visible content
    engine::Ref<engine::Button> btnClose;

    // Forgets the running vehicle's choice of this kind and announces it.
    void ClearData();
    void CloseReward();
    // Stores option `index` as the running vehicle's choice and announces it.
    void Reward(int index);

protected:
    // Clears the earlier choice and wires the buttons.
    void OnFirstUpdate() override;

private:
    void CloseClickHandler();
    void PaidClickHandler(int index);
    void FreeClickHandler();
    // Adds `handler` to the click listeners of button `button`, when the panel has it.
    void Wire(std::size_t button, std::function<void(CanvasReward&)> handler);
};
