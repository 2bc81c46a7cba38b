/*
 * Finds the sprite renderer on enable unless one is already set.
 */
#include "game/tools/change_bumper.hpp"

void ChangeBumper::OnEnabled() {
    if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
}
