/*
 * Builds the filled sample that the round-trip tests write and read back, using limits of the
 * integer types and text with markup characters.
 */
#include "sample_records.hpp"

namespace serial_samples {

Workshop FilledWorkshop() {
    Workshop w;
    w.open = false;
    w.smallSigned = -128;
    w.smallUnsigned = 255;
    w.shortNumber = -32768;
    w.unsignedShortNumber = 65535;
    // The literal 2147483648 does not fit an int, so the minimum is reached by subtraction.
    w.count = -2147483647 - 1;
    w.unsignedCount = 4294967295u;
    w.bigNumber = -9223372036854775807 - 1;
    w.unsignedBigNumber = 18446744073709551615ull;
    w.ratio = 0.1f;
    w.precise = 2.0 / 3.0;
    w.title = "  Tom & Jerry <garage> \"quoted\" 'single' \xC3\xA9t\xC3\xA9  ";
    w.kind = QuestKind::QuestB;
    w.opened = {31, 12, 1999};
    w.quests = {
        {QuestKind::QuestA, 1, 10, 100}, {QuestKind::None, 0, 0, 0}, {QuestKind::QuestB, 12, 15, 150}};
    w.numbers = {3, -1, 0, 42};
    // The empty string checks that an empty item is not dropped.
    w.names = {"one", "", "three words"};
    w.kinds = {QuestKind::QuestB, QuestKind::None};
    w.flags = {true, false, true};
    w.ratios = {1e-7f, 3.4028235e38f, -0.0f, 123456.789f};
    w.grid = {{1, 2}, {}, {3}};
    return w;
}

}  // namespace serial_samples
