/*
 * Applies the stored choice to the renderer on its own object. OnCreated has to come first, as it
 * finds the renderer that OnEnabled changes.
 */
#include "game/rewards/update_reward.hpp"

#include "game/rewards/stored_reward.hpp"

namespace Tarsk {

void UpdateReward::OnCreated() {
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void UpdateReward::OnEnabled() {
    const std::optional<int> id =
        StoredReward::Find(_spritesType, _sprites.size(), "UpdateReward \"" + gameObject().name() + "\"");
    if (!id) return;
    // Find was given the size of _sprites, so the id is a valid index here.
    if (engine::SpriteRenderer* renderer = _spriteRenderer.get())
        renderer->SetSprite(_sprites[static_cast<std::size_t>(*id)]);
}

}  // namespace Tarsk
