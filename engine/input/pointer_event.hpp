#pragma once

#include "engine/math/vector2.hpp"

namespace engine {

// One change of the primary pointer inside a frame, in the order it happened.
// The UI event system replays these so that a press and a release in the same
// frame still reach the object under each of them.
struct PointerChange {
    enum class Kind { Down, Move, Up };
    Kind kind;
    Vector2 position;
};

}  // namespace engine
