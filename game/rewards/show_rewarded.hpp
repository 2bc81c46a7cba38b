#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "game/rewards/sprites_type.hpp"
#include "game/rewards/ui_reward.hpp"

namespace Tarsk {

// One part choice of the second task model, offered on the gameplay screen's
// shared panel (UIReward). At its first update it takes the panel: opens it,
// points the skip button at onSkip, and gives option button k icon k and a
// handler that plays a rewarded video; buttons past the icons go off and lose
// their code handlers, so no older choice answers through them. When the video
// closes, watched to the end or not, option k is chosen: the running vehicle's
// stored choice of the kind becomes k (LevelManager::AddCarReward), this
// choice's renderers show _sprites[k], the panel goes off and onRewarded is
// raised. Without a video the no-video notice shows and nothing changes.
//
// Not the declared first-model ShowRewarded of the global namespace.
class ShowRewarded : public engine::Component {
public:
    SpritesType _spritesType = SpritesType::tyres;
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers;  // show the choice at once
    std::vector<engine::Sprite> _rewardExtensions;                      // the option icons
    std::vector<engine::Sprite> _sprites;                               // the variant of each option
    engine::Hook<> onRewarded;
    engine::Hook<> onSkip;
    int curReward = -1;  // the last option chosen

    ShowRewarded();

    // Switches this component's object on `duration` seconds of real time from
    // now, also while the time scale is 0.
    void ActiveWithDelay(float duration);

protected:
    void OnFirstUpdate() override;

private:
    void OptionClicked(int option);
    void Rewarded(int option);
    void UpdateSpriteRenderers();
    void Warn(const std::string& text) const;

    engine::Ref<UIReward> panel_;
};

}  // namespace Tarsk
