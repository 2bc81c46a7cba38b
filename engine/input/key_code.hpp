#pragma once

namespace engine {

// The keys the game and the developer tools look at; a headless run only ever
// sees keys that a script presses.
enum class KeyCode {
    Space,
    Return,
    Escape,
    Backspace,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
};

}  // namespace engine
