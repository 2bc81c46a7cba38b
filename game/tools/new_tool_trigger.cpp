/*
 * Looks for a target in reach on each update and hands the first one to Act. A cooldown spaces the
 * acts, and Act takes the target off the list before raising the hooks. Once the list is empty,
 * the tool disables itself and may schedule HideTool.
 */
#include "game/tools/new_tool_trigger.hpp"

#include <algorithm>

#include "engine/tween/tweens.hpp"
#include "game/tools/tip_kit.hpp"

NewToolTrigger::NewToolTrigger() {
    RegisterOperation("HideTool", &NewToolTrigger::HideTool);
    RegisterOperation("AnimPlay", &NewToolTrigger::AnimPlay);
}

void NewToolTrigger::OnFirstUpdate() {
    cd.cooldownTime = kSpacingSeconds;
    // Started here too, so the first act also has to wait.
    cd.StartCooldown();
}

void NewToolTrigger::OnUpdate() {
    const engine::GameObject* tip = pos.get();
    if (!tip) return;
    // The loop below uses each entry without a null check and relies on this.
    std::erase_if(listTrigger, [](const engine::Ref<NewTrigger>& target) { return !target; });
    if (listTrigger.empty()) {
        // Switched off at once, so that later updates do not schedule HideTool again.
        SetEnabled(false);
        if (autoHide) Invoke("HideTool", kHideAfterSeconds);
        return;
    }
    if (!cd.IsReady()) return;
    for (const engine::Ref<NewTrigger>& entry : listTrigger) {
        NewTrigger* target = entry.get();
        if (!target->isActive || !target->gameObject().activeInHierarchy()) continue;
        if (!TipKit::InReach(*tip, target->gameObject(), target->distance)) continue;
        Act(*target);
        // Act has changed the list, which invalidates the loop's iterators, and may have ended the
        // tool.
        return;
    }
}

void NewToolTrigger::Act(NewTrigger& target) {
    if (move) engine::Tweens::Move(transform(), target.transform().position(), kJumpSeconds);
    // Removes every entry for this target, so one listed twice is still acted on once.
    std::erase_if(listTrigger, [&](const engine::Ref<NewTrigger>& entry) { return entry.get() == &target; });
    const engine::Ref<NewToolTrigger> self(this);
    target.OnTrigger.Invoke();
    if (!self) return;
    OnTrigger.Invoke();
    if (!self) return;
    cd.StartCooldown();
}

void NewToolTrigger::HideTool() {
    TipKit::AnnounceAndHide(*this, OnDone);
}

void NewToolTrigger::AnimPlay() {
    TipKit::PlayOwnAnimation(*this, "", true);
}

void NewToolTrigger::FadeObject(engine::GameObject* /*g*/) {}
