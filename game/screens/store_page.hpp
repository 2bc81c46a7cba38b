#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/device/device_service.hpp"

// Where the rating and settings screens send the player: the app's own store
// page (a configured prefix followed directly by the package identifier the
// platform reports) or a fixed address. Every address is outside input (a
// template's field, stored text, what the platform reports) and the platform
// opens whatever it is handed, so each one is checked first:
// - its scheme is one of the accepted ones: those of the web, and the store
//   app's own scheme of the running phone system;
// - "//" and a non-empty host follow the scheme;
// - it holds no whitespace and no control character;
// and the identifier is appended only as dotted segments of letters, digits
// and underscores, each segment starting with a letter.
// A refused address opens nothing and leaves a warning that names its source.
// Main thread only.
class StorePage {
public:
    struct Settings {
        // The app's page: this prefix, then the package identifier.
        std::string prefix = "https://store.example.com/apps/";
        // Accepted on every platform.
        std::vector<std::string> webSchemes{"https"};
        // The store app's own scheme, accepted on that phone system only.
        std::string androidStoreScheme = "market";
        std::string iphoneStoreScheme = "itms-apps";
    };

    // What the game itself writes before it takes the player out of the app.
    enum class Leaving { Unmarked, MarksNoAdsFocus };

    // The settings in use; a test or the app may change them, `= {}` restores them.
    static Settings& settings();

    static bool IsSafeAddress(std::string_view address, services::DevicePlatform platform);
    static bool IsSafeIdentifier(std::string_view identifier);

    // The app's own page for the identifier the platform reports; none, with a
    // warning naming `source`, when the identifier is refused.
    static std::optional<std::string> AppAddress(std::string_view source);

    // Opens `address` when it is safe on the running platform: with
    // MarksNoAdsFocus, 1 is stored under "noAdsFocus" first. A refused address
    // opens nothing, writes nothing and answers false.
    static bool Open(std::string_view address, std::string_view source, Leaving leaving);
    // The app's own page, the same way.
    static bool OpenApp(std::string_view source, Leaving leaving);
};
