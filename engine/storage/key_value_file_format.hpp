#pragma once

#include <string>
#include <string_view>

#include "engine/storage/internal/key_value_table.hpp"

namespace engine {

// The text form of a store file, one entry a line:
//
//   kvstore 1
//   i<TAB>key<TAB>42
//   f<TAB>key<TAB>0.25
//   s<TAB>key<TAB>text
//   end<TAB>3
//
// Keys and texts escape backslash, tab, line feed and carriage return as \\ \t
// \n \r; every other byte is kept as it is, so any text round-trips. Floats use
// the shortest text that reads back to the same value, independent of the
// locale. The closing line carries the entry count so that a cut-off file is
// recognised as damaged rather than read as a shorter store.
namespace key_value_file_format {

enum class DecodeStatus { Ok, Foreign, Damaged };

struct DecodeResult {
    DecodeStatus status = DecodeStatus::Ok;
    KeyValueTable table;
    std::string problem;  // why the text was refused, for the log
};

std::string Encode(const KeyValueTable& table);
DecodeResult Decode(std::string_view text);

}  // namespace key_value_file_format
}  // namespace engine
