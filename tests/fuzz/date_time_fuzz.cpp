// The stored date-time text: whatever parses writes back to a text that parses
// to the same moment and offset, and every moment of the years the text covers
// writes to a text that parses back to it.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "engine/platform/date_time.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using engine::DateTime;
using fuzz::Check;

// The input itself is not compared with the written text, since one moment may be spelled in
// several ways; only the written form has to be stable.
void TextRoundTrip(std::string_view text) {
    const std::optional<DateTime> parsed = DateTime::ParseRoundTrip(text);
    // Refused text is an ordinary outcome for a fuzzer, not a finding.
    if (!parsed) return;
    const std::string written = parsed->FormatRoundTrip();
    const std::optional<DateTime> again = DateTime::ParseRoundTrip(written);
    Check(again.has_value(), "a written date-time parses");
    Check(*again == *parsed, "a date-time parses back to the same moment and offset");
    Check(again->FormatRoundTrip() == written, "a date-time's text is stable");
}

// Takes the first 8 bytes as ticks and the next 2 as an offset; shorter input is skipped.
void MomentRoundTrip(const std::uint8_t* data, std::size_t size) {
    std::int64_t ticks;
    std::int16_t offset;
    if (size < sizeof ticks + sizeof offset) return;
    // Copying the bytes avoids a misaligned read, as data may start at any address.
    std::memcpy(&ticks, data, sizeof ticks);
    std::memcpy(&offset, data + sizeof ticks, sizeof offset);
    // The remainder keeps its sign, so the offset lies between -kMaxOffsetMinutes and
    // kMaxOffsetMinutes.
    const int offsetMinutes = offset % (DateTime::kMaxOffsetMinutes + 1);
    // The limits are local times, so the instants they stand for shift with the offset and are
    // worked out anew for each input.
    const auto first = DateTime::FromLocal(1, 1, 1, 0, 0, 0, 0, offsetMinutes);
    const auto last = DateTime::FromLocal(9999, 12, 31, 23, 59, 59, 9'999'999, offsetMinutes);
    Check(first && last, "the first and last moments of the text's years exist in every offset");
    const std::int64_t low = first->ToInstant().Ticks();
    const std::int64_t high = last->ToInstant().Ticks();
    // Both ends count, hence the + 1: limits of 100 and 109 would give a span of 10 and remainders
    // 0 to 9. The remainder is taken unsigned, so negative ticks cannot fall below low.
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    const auto moment =
        engine::Instant::FromTicks(low + static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) % span));
    const DateTime value(moment, offsetMinutes);
    const std::optional<DateTime> back = DateTime::ParseRoundTrip(value.FormatRoundTrip());
    Check(back.has_value(), "every moment of years 1 to 9999 writes a text that parses");
    Check(*back == value, "every moment of years 1 to 9999 parses back to itself");
}

}  // namespace

// The same bytes serve twice, once as text and once as raw numbers, so inputs that do not parse
// still exercise the second check.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TextRoundTrip(fuzz::Text(data, size));
    MomentRoundTrip(data, size);
    return 0;
}
