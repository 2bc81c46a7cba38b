#pragma once

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/internal/type_name.hpp"
#include "engine/serial/number_text.hpp"
#include "engine/serial/record.hpp"

// Records as XML text:
//
//   <?xml version="1.0" encoding="utf-8"?>
//   <CheckInRewardData>
//     <day>3</day>
//     <time>
//       <day>12</day>
//       ...
//     </time>
//     <checkeds>
//       <int>1</int>
//     </checkeds>
//   </CheckInRewardData>
//
// The root element is the record's class name; each field is an element named
// after it, in declared order; a list is a wrapper named after the field with
// one element per item named by SerialTypeName (type_name.hpp).
//
// Reading ignores the declaration, a byte-order mark, indentation, attributes
// (namespace declarations among them), comments, element order and unknown
// elements. A missing element, or one marked nil="true" in any namespace,
// keeps the field's default. The record is refused (none, with a log line)
// when the text is not well-formed XML, its root names another class, or any
// field's text is not a valid value of its kind: a record that is half
// defaults would be saved back over the data it came from.
namespace engine {

template <Record T>
std::string WriteXml(const T& record);

template <Record T>
std::optional<T> ReadXml(std::string_view text);

}  // namespace engine

#include "engine/serial/internal/xml_record_impl.hpp"
