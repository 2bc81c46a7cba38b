#pragma once

#include <string_view>

// A remote record kept for the configuration's shape; nothing reads or writes it.
struct shape_auto_fill {
    int HoldComboStreak = 0;
    int MoveNotClear = 0;
    int FillRateSpawn = 0;
    int BlockLogic = 0;
    int Size = 0;
    int CountAfterAdd = 0;
    int ShowSuggestion = 0;

    static constexpr std::string_view kRecordName = "shape_auto_fill";
    template <class V>
    void Describe(V& v) {
        v("HoldComboStreak", HoldComboStreak);
        v("MoveNotClear", MoveNotClear);
        v("FillRateSpawn", FillRateSpawn);
        v("BlockLogic", BlockLogic);
        v("Size", Size);
        v("CountAfterAdd", CountAfterAdd);
        v("ShowSuggestion", ShowSuggestion);
    }
};
