#pragma once

// Payload of the game-wide bus. The values are fixed: authored data refers to them.
enum class GameEvent {
    ChangeSprite = 0,  // a stored part choice changed
    ChangeSound = 2,   // the sound switch changed
    Rateus = 4,        // the player rated the game
};
