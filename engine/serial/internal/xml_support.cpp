#include "engine/serial/internal/xml_support.hpp"

#include <utility>

#include "engine/core/log.hpp"

namespace engine::xml_detail {

using serial_detail::Quoted;

namespace {

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsBlank(std::string_view text) {
    for (char c : text) {
        if (!IsXmlSpace(c)) return false;
    }
    return true;
}

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

}  // namespace

pugi::xml_node AppendElement(pugi::xml_node parent, std::string_view name) {
    return parent.append_child(std::string(name).c_str());
}

void AppendText(pugi::xml_node element, std::string_view text) {
    // No text node for an empty text, so the element is written as <name />.
    if (!text.empty()) element.append_child(pugi::node_pcdata).set_value(text.data(), text.size());
}

pugi::xml_node FindElement(pugi::xml_node parent, std::string_view name) {
    for (pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element && name == child.name()) return child;
    }
    return {};
}

bool IsNil(pugi::xml_node element) {
    for (pugi::xml_attribute attribute : element.attributes()) {
        std::string_view name = attribute.name();
        if ((name == "nil" || name.ends_with(":nil")) && std::string_view(attribute.value()) == "true") {
            return true;
        }
    }
    return false;
}

std::string_view RawText(pugi::xml_node element) {
    return element.text().get();
}

std::string_view TrimmedText(pugi::xml_node element) {
    std::string_view text = RawText(element);
    while (!text.empty() && IsXmlSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsXmlSpace(text.back())) text.remove_suffix(1);
    return text;
}

void AddDeclaration(pugi::xml_document& document) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
}

std::string SaveDocument(const pugi::xml_document& document) {
    StringWriter writer;
    document.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    // A reader turns a carriage return in text into a line feed, as XML asks;
    // only a character reference keeps it. The writer escapes it everywhere but
    // in text, and markup never holds one, so each one left is a text's own.
    std::string out;
    out.reserve(writer.text.size());
    for (char c : writer.text) {
        if (c == '\r') {
            out += "&#13;";
        } else {
            out += c;
        }
    }
    return out;
}

RootFound LoadRoot(pugi::xml_document& document, std::string_view text, std::string_view recordName,
                   pugi::xml_node& root, ReadError& error) {
    auto damaged = [&error](std::string problem) {
        error.problem = std::move(problem);
        return RootFound::Damaged;
    };
    if (IsBlank(text)) return damaged("the text is empty");
    // As a fragment, text outside the root stays in the tree, so a document
    // with trailing junk or two roots can be told from a sound one.
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment;
    pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), kOptions, pugi::encoding_auto);
    if (!result) {
        return damaged(std::string("malformed XML: ") + result.description() + " at offset " +
                       std::to_string(result.offset));
    }
    root = {};
    for (pugi::xml_node child : document.children()) {
        if (child.type() == pugi::node_element) {
            if (root) return damaged("malformed XML: more than one root element");
            root = child;
        } else if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) &&
                   !IsBlank(child.value())) {
            return damaged("malformed XML: text outside the root element");
        }
    }
    if (!root) return damaged("malformed XML: no root element");
    if (recordName != root.name()) {
        error.problem = "the root element is " + Quoted(root.name());
        return RootFound::OtherRecord;
    }
    return RootFound::Record;
}

void LogRefused(std::string_view recordName, std::string_view problem) {
    Log::Warning("XML record " + std::string(recordName) + " refused: " + std::string(problem));
}

void LogNamelessEnum(std::string_view typeName, long long value) {
    Log::Error("XML record: " + std::string(typeName) + " value " + std::to_string(value) +
               " has no member name; written as a number, which will not read back");
}

}  // namespace engine::xml_detail
