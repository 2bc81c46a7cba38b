/*
 * Hands out class ids: the map's size before insertion becomes a new class's id, and a known class
 * keeps its own.
 */
#include "engine/core/internal/component_lookup.hpp"

#include <typeindex>
#include <unordered_map>

namespace engine::detail {

std::uint32_t ComponentClassId(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::uint32_t> ids;
    auto [it, added] = ids.try_emplace(std::type_index(type), static_cast<std::uint32_t>(ids.size()));
    return it->second;
}

}  // namespace engine::detail
