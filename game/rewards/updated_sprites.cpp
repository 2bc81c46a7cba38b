/*
 * Shows the stored choice at switch-on and again at each ChangeSprite event; refreshing on every
 * switch-on also picks up a choice made while the component was off.
 */
#include "game/rewards/updated_sprites.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "game/core/eventon.hpp"
#include "game/rewards/part_choice.hpp"

void UpdatedSprites::OnEnabled() {
    if (!_spriteRenderer) _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    Refresh();
    gameEvents_ = Eventon<GameEvent>::EventStatic.Add(*this, &UpdatedSprites::OnGameEvent);
}

void UpdatedSprites::OnDisabled() {
    gameEvents_.Reset();
}

void UpdatedSprites::OnGameEvent(GameEvent gameEvent) {
    if (gameEvent == GameEvent::ChangeSprite) Refresh();
}

void UpdatedSprites::Refresh() {
    currentIndex = PartChoice::ReadRunning(_spritesType, _sprites.size(), "UpdatedSprites").value_or(-1);
    engine::SpriteRenderer* renderer = _spriteRenderer.get();
    // This case must leave early: -1 cast to std::size_t would be a huge index. The basic sprite
    // is set without invoking onAssetChanged.
    if (currentIndex == -1) {
        if (renderer) renderer->SetSprite(_basicSprite);
        return;
    }
    if (renderer) renderer->SetSprite(_sprites[static_cast<std::size_t>(currentIndex)]);
    onAssetChanged.Invoke();
    engine::Log::Info("UpdateSprite: " + std::to_string(currentIndex));
}
