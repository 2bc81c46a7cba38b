#pragma once

// Static view of the current scene's input, the way game code reads it. With no
// current scene, or before anything was scripted, nothing is pressed and the
// pointer rests at (0, 0).
//
//   if (engine::Input::ButtonWentDown(0)) Begin(engine::Input::pointerPosition());

#include "engine/input/key_code.hpp"
#include "engine/input/touch.hpp"
#include "engine/math/vector3.hpp"

namespace engine {

class Input {
public:
    // Buttons: 0 primary, 1 secondary, 2 middle. Down and up can both be true in
    // one frame (a tap shorter than a frame).
    static bool ButtonHeld(int button);
    static bool ButtonWentDown(int button);
    static bool ButtonWentUp(int button);
    // Screen pixels with z = 0, ready for Camera::ScreenToWorldPoint.
    static Vector3 pointerPosition();

    static int touchCount();
    // Out-of-range indices give a default touch.
    static Touch GetTouch(int index);

    static bool KeyWentDown(KeyCode key);

    // The game's "pressed": the primary button is held or a finger is down.
    static bool IsPressed();
};

}  // namespace engine
