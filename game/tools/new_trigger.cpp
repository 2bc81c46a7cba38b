/*
 * Holds the state NewToolTrigger checks and offers its actions as named operations. ShowDrop runs
 * two tweens side by side and passes the target to its straw when the fall ends.
 */
#include "game/tools/new_trigger.hpp"

#include "engine/random/random.hpp"
#include "engine/tween/tweens.hpp"
#include "game/tools/straw.hpp"
#include "game/tools/tip_kit.hpp"

NewTrigger::NewTrigger() {
    RegisterOperation("AnimPlay", &NewTrigger::AnimPlayByEvent);
    RegisterOperation("ShowNext", &NewTrigger::ShowNext);
    RegisterOperation("SetActive", &NewTrigger::SetActive);
    RegisterOperation("ShowDrop", &NewTrigger::ShowDrop);
}

void NewTrigger::AnimPlay() {
    TipKit::PlayOwnAnimation(*this, "", false);
}

void NewTrigger::AnimPlay(const std::string& name) {
    TipKit::PlayOwnAnimation(*this, name, false);
}

void NewTrigger::FadeObject(engine::GameObject* /*g*/) {}

void NewTrigger::ShowNext() {}

void NewTrigger::SetActive() {
    isActive = true;
}

void NewTrigger::ShowDrop(float y) {
    engine::Transform& t = transform();
    const engine::Vector3 from = t.position();
    engine::Tweens::MoveX(t, from.x + engine::Random::Range(-kDropSideways, kDropSideways), kDropSeconds);
    // Only the vertical move carries the handover, so it happens once. A drop of 2 from height 5
    // ends at 3. The Ref covers a target destroyed during the fall.
    engine::Tweens::MoveY(t, from.y - y, kDropSeconds).OnComplete([self = engine::Ref<NewTrigger>(this)] {
        NewTrigger* target = self.get();
        if (!target) return;
        if (::straw* to = target->straw.get()) to->AddList(*target);
    });
}
