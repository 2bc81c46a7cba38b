/*
 * Keeps one object of a list active to match the stored choice. Enabling reads the choice and then
 * subscribes to game events; disabling drops the subscription, and the read on the next enable
 * picks up what changed meanwhile.
 */
#include "game/rewards/update_object.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "game/core/eventon.hpp"
#include "game/rewards/part_choice.hpp"

void UpdateObject::OnEnabled() {
    Refresh();
    gameEvents_ = Eventon<GameEvent>::EventStatic.Add(*this, &UpdateObject::OnGameEvent);
}

void UpdateObject::OnDisabled() {
    gameEvents_.Reset();
}

void UpdateObject::OnGameEvent(GameEvent gameEvent) {
    if (gameEvent == GameEvent::ChangeSprite) Refresh();
}

void UpdateObject::Refresh() {
    // An absent or unusable choice becomes 0: with 3 objects, a stored 5 shows the first.
    currentIndex = PartChoice::ReadRunning(_spritesType, _objs.size(), "UpdateObject").value_or(0);
    for (auto& obj : _objs)
        if (engine::GameObject* o = obj.get()) o->SetActive(false);
    // With no objects at all there is nothing to show, not even the first.
    if (_objs.empty()) return;
    if (engine::GameObject* shown = _objs[static_cast<std::size_t>(currentIndex)].get())
        shown->SetActive(true);
    onAssetChanged.Invoke();
    engine::Log::Info("UpdateSprite: " + std::to_string(currentIndex));
}
