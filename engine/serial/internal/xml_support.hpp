#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>

#include "engine/serial/internal/read_error.hpp"

// The parts of the XML codec that do not depend on the record type.
namespace engine::xml_detail {

using serial_detail::ReadError;

pugi::xml_node AppendElement(pugi::xml_node parent, std::string_view name);
void AppendText(pugi::xml_node element, std::string_view text);

// The first child element of that name, or an empty node.
pugi::xml_node FindElement(pugi::xml_node parent, std::string_view name);
bool IsNil(pugi::xml_node element);

// The element's text as written, and trimmed of XML white space for values
// whose lexical forms allow it (numbers, booleans, member names).
std::string_view RawText(pugi::xml_node element);
std::string_view TrimmedText(pugi::xml_node element);

void AddDeclaration(pugi::xml_document& document);
std::string SaveDocument(const pugi::xml_document& document);

enum class RootFound { Record, OtherRecord, Damaged };

// Record when `text` is one well-formed element named `recordName`, which is
// then in `root`; otherwise `error` says why. Logs nothing.
RootFound LoadRoot(pugi::xml_document& document, std::string_view text, std::string_view recordName,
                   pugi::xml_node& root, ReadError& error);

void LogRefused(std::string_view recordName, std::string_view problem);
void LogNamelessEnum(std::string_view typeName, long long value);

}  // namespace engine::xml_detail
