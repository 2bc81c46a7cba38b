/*
 * Gives one frame of fading to each listed target in reach, then reports whether there was
 * contact. The tool only finds contacts; the countdown lives in the target's OnFade.
 */
#include "game/tools/new_tool_fade.hpp"

#include "game/tools/tip_kit.hpp"

NewToolFade::NewToolFade() {
    RegisterOperation("HideTool", &NewToolFade::HideTool);
    RegisterOperation("AnimPlay", &NewToolFade::AnimPlay);
}

void NewToolFade::OnUpdate() {
    const engine::GameObject* tip = pos.get();
    if (!tip) return;
    int touched = 0;
    const engine::Ref<NewToolFade> self(this);
    // By index: a target's fade-out may change the list, or end the tool.
    for (std::size_t i = 0; i < listTrigger.size(); ++i) {
        NewTriggerFade* target = listTrigger[i].get();
        if (!target || !target->isActive || !target->gameObject().activeInHierarchy()) continue;
        if (!TipKit::InReach(*tip, target->gameObject(), target->distance)) continue;
        target->OnFade();
        // OnFade may run listeners that destroy the tool; its list and hooks must not be touched
        // after that.
        if (!self) return;
        ++touched;
    }
    // Raised again on every frame, not just when contact begins or ends.
    if (touched > 0)
        InPoint.Invoke();
    else
        OutPoint.Invoke();
}

void NewToolFade::HideTool() {
    TipKit::AnnounceAndHide(*this, OnDone);
}

void NewToolFade::AnimPlay() {
    TipKit::PlayOwnAnimation(*this, "", true);
}

void NewToolFade::FadeObject(engine::GameObject* /*g*/) {}
