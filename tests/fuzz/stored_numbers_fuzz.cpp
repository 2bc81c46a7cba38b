// Numbers as the store, the records and the game write them: any text that
// reads as a number writes back to a text that reads as the same number, and
// any value writes to a text that reads back to it.
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "engine/serial/number_text.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using fuzz::Check;
using fuzz::SameNumber;

template <class T>
void IntegerRoundTrip(std::string_view text) {
    const std::optional<T> value = engine::ParseInteger<T>(text);
    if (!value) return;
    const std::string written = engine::FormatInteger(*value);
    Check(engine::ParseInteger<T>(written) == value, "an integer reads back from its own text");
}

template <class F>
void FloatingRoundTrip(F value) {
    const std::string written = engine::FormatFloat(value);
    const std::optional<F> back = engine::ParseFloating<F>(written);
    Check(back.has_value(), "a written float reads back");
    Check(SameNumber(*back, value), "a float reads back to the same value");
    Check(engine::FormatFloat(*back) == written, "a float's text is stable");
}

template <class F>
void FloatingTextRoundTrip(std::string_view text) {
    if (const std::optional<F> value = engine::ParseFloating<F>(text)) FloatingRoundTrip(*value);
}

template <class F, class Bits>
void FloatingBitsRoundTrip(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(Bits)) return;
    F value;
    std::memcpy(&value, data, sizeof value);
    FloatingRoundTrip(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    IntegerRoundTrip<int>(text);
    IntegerRoundTrip<long long>(text);
    IntegerRoundTrip<unsigned>(text);
    FloatingTextRoundTrip<float>(text);
    FloatingTextRoundTrip<double>(text);
    FloatingBitsRoundTrip<float, std::uint32_t>(data, size);
    FloatingBitsRoundTrip<double, std::uint64_t>(data, size);
    return 0;
}
