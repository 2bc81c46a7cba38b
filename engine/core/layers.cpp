#include "engine/core/layers.hpp"

#include <array>

#include "engine/core/log.hpp"

namespace engine {
namespace {

using Names = std::array<std::string, Layers::kCount>;

Names Defaults() {
    Names names;
    names[Layers::kDefault] = "Default";
    return names;
}

Names& Table() {
    static Names names = Defaults();
    return names;
}

bool InTable(int layer) {
    return layer >= 0 && layer < Layers::kCount;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    const Names& names = Table();
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return InTable(layer) ? Table()[static_cast<std::size_t>(layer)] : std::string();
}

void Layers::SetName(int layer, std::string name) {
    if (!InTable(layer)) {
        Log::Error("Layers: there is no layer " + std::to_string(layer) + " to name \"" + name + "\"");
        return;
    }
    if (layer == kDefault) {
        Log::Error("Layers: layer 0 stays \"Default\"");
        return;
    }
    Table()[static_cast<std::size_t>(layer)] = std::move(name);
}

void Layers::Reset() {
    Table() = Defaults();
}

}  // namespace engine
