#pragma once

#include "engine/math/vector2.hpp"

namespace engine {

// Phases as a frame sees a finger: it began, moved or stayed during the frame,
// or it lifted (or was cancelled), in which case this is its last frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;       // screen pixels, origin at the bottom-left
    Vector2 deltaPosition;  // movement since the previous frame
};

}  // namespace engine
