/*
 * Counts contact time down in t and shows what is left as the sprite's alpha. NewToolFade calls
 * OnFade once per frame of contact, so the countdown rests between contacts.
 */
#include "game/tools/new_trigger_fade.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/tween/tweens.hpp"
#include "game/tools/tip_kit.hpp"

NewTriggerFade::NewTriggerFade() {
    RegisterOperation("AnimPlay", &NewTriggerFade::AnimPlayByEvent);
    RegisterOperation("ShowNext", &NewTriggerFade::ShowNext);
    RegisterOperation("SetActive", &NewTriggerFade::SetActive);
    RegisterOperation("OnFade", &NewTriggerFade::OnFade);
}

void NewTriggerFade::OnEnabled() {
    sprite = GetComponent<engine::SpriteRenderer>();
    t = time;
}

void NewTriggerFade::AnimPlay() {
    TipKit::PlayOwnAnimation(*this, "", true);
}

void NewTriggerFade::AnimPlay(const std::string& name) {
    TipKit::PlayOwnAnimation(*this, name, true);
}

void NewTriggerFade::FadeObject(engine::GameObject* /*g*/) {}

void NewTriggerFade::ShowNext() {}

void NewTriggerFade::SetActive() {
    isActive = true;
}

void NewTriggerFade::OnFade() {
    if (!isActive) return;
    t -= engine::Time::deltaTime();
    const bool instant = time <= 0.0f;
    // With time 1.5 and t at 0.75 the alpha is 0.5. The instant case also avoids dividing by zero.
    const float alpha = instant ? 0.0f : std::clamp(t / time, 0.0f, 1.0f);
    if (engine::SpriteRenderer* renderer = sprite.get())
        engine::Tweens::Fade(*renderer, alpha, kAlphaStepSeconds);
    if (t < 0.0f || instant) {
        // Cleared before the hook, so a listener that calls SetActive is not overruled.
        isActive = false;
        OnFadeDone.Invoke();
    }
}
