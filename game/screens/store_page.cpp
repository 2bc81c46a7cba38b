/*
 * Checks addresses and hands the accepted ones to the device service. Open is the one way out: it
 * tests the address for the running platform, writes the marker if asked, then opens. OpenApp
 * builds the app's own address from the prefix and the reported identifier and still goes through
 * Open, so a changed prefix is checked as well. The prefix and the accepted schemes come from one
 * shared Settings object, read anew on each call.
 */
#include "game/screens/store_page.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/storage/prefs.hpp"
#include "services/services.hpp"

namespace {

// Plain ASCII ranges, so the answer does not change with the locale as that of std::isalpha can.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// "HTTPS" matches "https". The size test comes first because this form of std::equal reads as many
// characters from b as a has.
bool SameScheme(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// Spaces, tabs, line breaks and every other control character, DEL included.
bool HasBlankOrControl(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for blanks; the
        // cast keeps them above 0x20.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

std::string_view StoreScheme(const StorePage::Settings& settings, services::DevicePlatform platform) {
    switch (platform) {
        case services::DevicePlatform::Android:
            return settings.androidStoreScheme;
        case services::DevicePlatform::IPhone:
            return settings.iphoneStoreScheme;
        case services::DevicePlatform::WebBrowser:
        case services::DevicePlatform::Desktop:
            break;
    }
    // An empty view means no store scheme, and AcceptedScheme tests for it so that an address with
    // an empty scheme cannot match.
    return {};
}

bool AcceptedScheme(std::string_view scheme, services::DevicePlatform platform) {
    const StorePage::Settings& settings = StorePage::settings();
    for (const std::string& accepted : settings.webSchemes)
        if (SameScheme(scheme, accepted)) return true;
    const std::string_view store = StoreScheme(settings, platform);
    return !store.empty() && SameScheme(scheme, store);
}

// The host of "scheme://[user@]host[:port][/...]": empty when there is none.
std::string_view Host(std::string_view rest) {
    if (rest.substr(0, 2) != "//") return {};
    rest.remove_prefix(2);
    // Cut at the path first, so an '@' or ':' further on is not taken for part of the host:
    // "//a@b:80/c@d" gives "a@b:80" here and "b" in the end.
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    return authority.substr(0, authority.find(':'));
}

void Refuse(std::string_view source, std::string_view why) {
    engine::Log::Warning("StorePage: the address from " + std::string(source) +
                         " is not opened: " + std::string(why));
}

}  // namespace

StorePage::Settings& StorePage::settings() {
    static Settings settings;
    return settings;
}

bool StorePage::IsSafeAddress(std::string_view address, services::DevicePlatform platform) {
    if (address.empty() || HasBlankOrControl(address)) return false;
    // The first colon ends the scheme; one before a port comes later and is left to Host.
    const auto colon = address.find(':');
    if (colon == std::string_view::npos) return false;
    if (!AcceptedScheme(address.substr(0, colon), platform)) return false;
    return !Host(address.substr(colon + 1)).empty();
}

bool StorePage::IsSafeIdentifier(std::string_view identifier) {
    // True while a segment still lacks its first letter: "a.b1" passes, "a..b" fails at the second
    // dot, "1a" at the digit and "a." after the loop.
    bool segmentStart = true;
    for (char c : identifier) {
        if (segmentStart) {
            if (!IsLetter(c)) return false;
            segmentStart = false;
        } else if (c == '.') {
            segmentStart = true;
        } else if (!IsLetter(c) && !IsDigit(c) && c != '_') {
            return false;
        }
    }
    // Empty, or ending in a dot: the last segment is missing.
    return !segmentStart;
}

std::optional<std::string> StorePage::AppAddress(std::string_view source) {
    const std::string identifier = services::Services::Device().PackageIdentifier();
    if (!IsSafeIdentifier(identifier)) {
        Refuse(source, "the package identifier is not dotted names of letters, digits and underscores");
        return std::nullopt;
    }
    return settings().prefix + identifier;
}

bool StorePage::Open(std::string_view address, std::string_view source, Leaving leaving) {
    auto& device = services::Services::Device();
    if (!IsSafeAddress(address, device.Platform())) {
        Refuse(source, address.empty() ? "it is empty"
                                       : "it needs an accepted scheme and a host, and no blank or "
                                         "control character");
        return false;
    }
    // Comes after the check, so a refused address leaves no marker behind.
    if (leaving == Leaving::MarksNoAdsFocus) engine::Prefs::SetInt("noAdsFocus", 1);
    device.OpenUrl(std::string(address));
    return true;
}

bool StorePage::OpenApp(std::string_view source, Leaving leaving) {
    const std::optional<std::string> address = AppAddress(source);
    // With no address the && stops before the dereference, and AppAddress's warning is the only
    // one given.
    return address && Open(*address, source, leaving);
}
