#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/hook.hpp"
#include "engine/core/ref.hpp"
#include "engine/render/sprite_renderer.hpp"

// A target of NewToolFade: it fades out over `time` seconds of contact with
// the tip, in any number of separate contacts, then raises OnFadeDone once.
// Its alpha is kept within [0, 1]; a `time` of 0 or less fades it out on its
// first contact frame. Without a sprite the countdown and OnFadeDone still run.
class NewTriggerFade : public engine::Component {
public:
    static constexpr float kAlphaStepSeconds = 0.02f;

    bool isActive = true;
    float distance = 0.1f;
    engine::Hook<> OnFadeDone;
    float time = 1.5f;
    // Taken at every enable, as is `t` (from `time`).
    engine::Ref<engine::SpriteRenderer> sprite;
    float t = 0.0f;

    NewTriggerFade();

    void AnimPlay();
    void AnimPlay(const std::string& name);
    void FadeObject(engine::GameObject* g);
    void ShowNext();
    // Re-arms the target; its contact time is only reset at enable.
    void SetActive();
    // One frame of contact.
    void OnFade();

protected:
    void OnEnabled() override;

private:
    void AnimPlayByEvent(const std::string& name) { AnimPlay(name); }
};
