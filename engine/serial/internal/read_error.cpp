/*
 * Collects the path and reason of a failed read and joins them into one message.
 */
#include "engine/serial/internal/read_error.hpp"

namespace engine::serial_detail {

void ReadError::Enter(std::string_view step) {
    // Entering "count", then "[2]", then "quests" gives "quests/[2]/count".
    path = path.empty() ? std::string(step) : std::string(step) + "/" + path;
}

std::string ReadError::Describe() const {
    return path.empty() ? problem : path + ": " + problem;
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t kShown = 40;
    if (text.size() > kShown) return "\"" + std::string(text.substr(0, kShown)) + "...\"";
    return "\"" + std::string(text) + "\"";
}

}  // namespace engine::serial_detail
