/*
 * Gives the device enums the names that the call printers show. The views refer to string
 * literals, so they outlive any caller.
 */
#include "services/device/device_service.hpp"

namespace services {

std::string_view ToString(NetworkReachability reachability) {
    switch (reachability) {
        case NetworkReachability::NotReachable:
            return "NotReachable";
        case NetworkReachability::ViaCarrierDataNetwork:
            return "ViaCarrierDataNetwork";
        case NetworkReachability::ViaLocalAreaNetwork:
            return "ViaLocalAreaNetwork";
    }
    // A value outside the enum ends up here: 3 cast to NetworkReachability, which names 0 to 2,
    // gives "?". Leaving this out of a default label keeps compiler warnings about unhandled
    // enumerators useful.
    return "?";
}

std::string_view ToString(HapticFeedback feedback) {
    switch (feedback) {
        case HapticFeedback::Selection:
            return "Selection";
        case HapticFeedback::LightImpact:
            return "LightImpact";
        case HapticFeedback::MediumImpact:
            return "MediumImpact";
    }
    return "?";
}

std::string_view ToString(DevicePlatform platform) {
    switch (platform) {
        case DevicePlatform::Android:
            return "Android";
        case DevicePlatform::IPhone:
            return "IPhone";
        case DevicePlatform::WebBrowser:
            return "WebBrowser";
        case DevicePlatform::Desktop:
            return "Desktop";
    }
    return "?";
}

}  // namespace services
