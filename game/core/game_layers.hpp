#pragma once

#include "engine/core/layers.hpp"

// The project's own layer names, as its settings hold them; a launch (and a
// test scene built as one) names them before anything looks a layer up.
namespace GameLayers {

inline constexpr int kPlayer = 8;

inline void NameAll() {
    engine::Layers::SetName(kPlayer, "Player");
}

}  // namespace GameLayers
