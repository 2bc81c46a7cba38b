#pragma once

#include <string>
#include <string_view>
#include <utility>

// The star panel's per-platform settings, filled by its template.
struct RatingValues {
    std::string titleValue;
    std::string messageValue;
    int tnaksPanelTime = 0;
    std::string iosURL;    // the store address of iPhone builds
    std::string webglURL;  // the address of web-browser builds

    RatingValues() = default;
    RatingValues(std::string title, std::string message, int thanksPanelTime, std::string ios,
                 std::string webgl)
        : titleValue(std::move(title)),
          messageValue(std::move(message)),
          tnaksPanelTime(thanksPanelTime),
          iosURL(std::move(ios)),
          webglURL(std::move(webgl)) {}

    static constexpr std::string_view kRecordName = "RatingValues";
    template <class V>
    void Describe(V& v) {
        v("titleValue", titleValue);
        v("messageValue", messageValue);
        v("tnaksPanelTime", tnaksPanelTime);
        v("iosURL", iosURL);
        v("webglURL", webglURL);
    }
};
