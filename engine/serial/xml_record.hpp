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

// What a stored text turned out to hold. A keeper of records treats the two
// refusals differently: another class's record is someone's data and is left
// alone, while a damaged text can only be set aside.
enum class XmlReadOutcome {
    Read,         // a T; `record` holds it
    OtherRecord,  // well-formed XML whose one root names another class
    Damaged,      // not a record: empty, malformed, or a value invalid for its kind
};

template <Record T>
struct XmlRead {
    XmlReadOutcome outcome = XmlReadOutcome::Damaged;
    std::optional<T> record;
    std::string problem;  // why it was refused, for the caller's own log line
};

// ReadXml for callers that report in their own words: refuses the same texts
// but logs nothing and says which refusal it was.
template <Record T>
XmlRead<T> ReadXmlRecord(std::string_view text);

}  // namespace engine

#include "engine/serial/internal/xml_record_impl.hpp"
