#pragma once

// Part-reward components that authored data and the declared end sequences
// still name. They keep their fields and operations so that such data stays
// valid, but none of them shows an ad, stores a choice or changes a display:
// the most any of them does is wait.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "game/rewards/sprites_type.hpp"

class RewardExtension;

// Not the working part choice of the second model (Tarsk::ShowRewarded).
class ShowRewarded : public engine::Component {
public:
    int levelID{};
    SpritesType _spritesType{};
    std::vector<engine::Ref<engine::SpriteRenderer>> _spriteRenderers{};
    std::vector<engine::Sprite> _sprites{};
    std::vector<engine::Ref<RewardExtension>> _rewardExtensions{};
    float delayTime{};
    engine::Hook<> onRewarded{};
    engine::Hook<> withoutDelayedRewarded{};
    engine::Hook<> onSkip{};
    std::vector<engine::Ref<engine::GameObject>> _spriteObjects{};
    bool playAnimation{};
    bool playInteriorAnimation{};
    bool intAfterSkip{};

    void ShowOtherAd() {}
    // Waits `delay` seconds of game time on this component and then ends: the
    // ad it once led to is gone. Switching the object off drops the wait.
    void showRewardedWithDelay(float delay) { StartSequence(RewardedAfter(delay)); }
    void ShowRewardedAd() {}

private:
    engine::Sequence RewardedAfter(float delay) { co_await engine::Wait::Seconds(delay); }

    // Nothing calls these: no ad reports back to this component.
    void OnRewardedComplete() {
        onRewarded.Invoke();
        withoutDelayedRewarded.Invoke();
        for (auto& object : _spriteObjects)
            if (engine::GameObject* o = object.get()) o->SetActive(true);
    }
    void OnRewardedFailed() { onSkip.Invoke(); }
};

class RewardExtension : public engine::Component {
public:
    std::string rewardShowString{};
    std::string rewardClickString{};
    std::string rewardGrantString{};
    std::string rewardSkipString{};
    engine::Sprite AdRender{};
    bool AdEnable{};
    bool IsSquare{};

    void SetRewardExtension(const engine::Sprite& /*adRender*/, bool /*adEnable*/, bool /*isSquare*/) {}
    void RewardExtensionForStrings(const std::string& /*show*/, const std::string& /*click*/,
                                   const std::string& /*grant*/, const std::string& /*skip*/) {}
};

class RewardInfo : public engine::Component {
public:
    engine::Ref<engine::Image> rewardImage{};
    engine::Ref<engine::GameObject> adObject{};
    engine::Ref<engine::GameObject> freeObject{};
    engine::Ref<RewardExtension> rewardExtension{};
    engine::Sprite square{};
    engine::Sprite rectangle{};
    std::function<void(int)> callBack{};
    int ID{};
    bool isAdEnable{};
    bool isClicked{};
    engine::Ref<engine::Image> rectTransform{};
    engine::Ref<engine::Button> rewardButton{};

    void SetUpRewardImage(int /*id*/, const engine::Sprite& /*adRender*/, bool /*adEnable*/,
                          bool /*isSquare*/, const std::function<void(int)>& /*action*/,
                          RewardExtension* /*extension*/) {}
    void ShowReward() {}
    void AfterRewarded() {}

protected:
    void OnEnabled() override {}
};
