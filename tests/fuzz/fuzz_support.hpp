#pragma once

// What every fuzz program shares: a broken round trip counts as a finding just
// like a crash (libFuzzer keeps the input that caused it), and the game's log,
// which refused inputs fill, is kept out of the fuzzer's output (fuzz_support.cpp).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace fuzz {

inline void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "round-trip mismatch: %s\n", what);
    std::abort();
}

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Same bits, or both NaN: the text forms keep a NaN but not its payload.
template <class F>
bool SameNumber(F a, F b) {
    static_assert(std::is_floating_point_v<F>);
    if (a != a && b != b) return true;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace fuzz
