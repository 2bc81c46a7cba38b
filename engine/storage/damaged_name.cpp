/*
 * Joins name and number as they are: "prefs.kv" and 2 give "prefs.kv.damaged-2".
 */
#include "engine/storage/damaged_name.hpp"

namespace engine {

std::string DamagedName(std::string_view name, int n) {
    return std::string(name) + ".damaged-" + std::to_string(n);
}

}  // namespace engine
