#pragma once

#include <string>
#include <string_view>

namespace engine::serial_detail {

// Where a read went wrong: the path from the top value down, and why.
struct ReadError {
    std::string path;
    std::string problem;

    // Called while unwinding, so the outermost step ends up first.
    void Enter(std::string_view step);
    std::string Describe() const;
};

// A stored text shown in a diagnostic, cut short so a damaged file cannot
// flood the log.
std::string Quoted(std::string_view text);

}  // namespace engine::serial_detail
