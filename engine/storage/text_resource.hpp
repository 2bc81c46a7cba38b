#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The app's built-in text resources, installed with it and read-only:
// resource "N" is the file "<data folder>/Resources/N.xml"
// (AppSettings::DataPath).
class TextResources {
public:
    // Far beyond any resource the game ships.
    static constexpr std::uintmax_t kMostBytes = 16u << 20;

    // The resource's text. None when there is no such resource (`problem` left
    // empty) or when it cannot be read (`problem` says why).
    static std::optional<std::string> Load(std::string_view name, std::string& problem);
    static std::string PathOf(std::string_view name);
};

}  // namespace engine
