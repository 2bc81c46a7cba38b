#pragma once

namespace engine {

// Erase: scratching takes the surface off. Restore: scratching paints it back.
enum class ScratchMode { Erase, Restore };

}  // namespace engine
