#pragma once

// A record read from any text writes a text that reads back to the same
// record: writing it again gives the same text (the written form names every
// field, so equal texts are equal records).

#include <optional>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_support.hpp"

namespace fuzz {

template <class T, class Read, class Write>
void RecordRoundTrip(std::string_view text, Read read, Write write) {
    const std::optional<T> first = read(text);
    if (!first) return;
    const std::string written = write(*first);
    const std::optional<T> second = read(written);
    Check(second.has_value(), "a written record reads back");
    Check(write(*second) == written, "a record reads back unchanged");
}

}  // namespace fuzz
