#pragma once

#include <string>
#include <string_view>

namespace engine {

// The project's table of layer names, shared by every scene: 32 layers, 0 named
// "Default", the others unnamed until the app or a test names them. An object's
// layer is an index into it (GameObject::layer), so a name that is not in the
// table answers -1, which no object's layer matches. Main thread only.
//
//   engine::Layers::SetName(8, "Player");
//   if (other.gameObject().layer() == engine::Layers::NameToLayer("Player")) ...
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;

    // The lowest layer with this name; -1 for a name no layer has (the empty
    // name included).
    static int NameToLayer(std::string_view name);
    // "" for an unnamed layer or an index outside 0-31.
    static std::string LayerToName(int layer);

    // Names layers 1-31; an empty name unnames. Layer 0 keeps "Default" and an
    // index outside the table is refused, each with an error.
    static void SetName(int layer, std::string name);
    // Every layer but 0 unnamed again.
    static void Reset();
};

}  // namespace engine
