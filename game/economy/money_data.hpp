#pragma once

#include <string_view>

// The wallet's record. Class and field names are the saved file's format.
struct MoneyData {
    int point = 0;      // coins
    int skip = 0;       // skips
    int helpLevel = 0;  // help level
    bool isAdOn = false;

    static constexpr std::string_view kRecordName = "MoneyData";
    template <class V>
    void Describe(V& v) {
        v("point", point);
        v("skip", skip);
        v("helpLevel", helpLevel);
        v("isAdOn", isAdOn);
    }
    bool operator==(const MoneyData&) const = default;
};
