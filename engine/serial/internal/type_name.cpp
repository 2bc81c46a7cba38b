/*
 * Upper-cases the first character only, so "int" becomes "Int"; an empty name stays empty.
 */
#include "engine/serial/internal/type_name.hpp"

#include <cctype>

namespace engine::serial_detail {

std::string Capitalised(std::string_view name) {
    std::string result(name);
    // toupper is undefined for negative char values, hence the cast.
    if (!result.empty()) result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
    return result;
}

}  // namespace engine::serial_detail
