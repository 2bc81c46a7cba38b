/*
 * Maps records to XML elements and back, one child element per described field and one per list
 * item. WriteValue and ReadValue pick a branch by type at compile time and recurse into records
 * through Describe, which is given a FieldWriter or FieldReader. Scalars travel as element text.
 * On failure the reason goes into a shared ReadError that gains path steps as the calls return.
 * ReadXmlRecord reports how the read ended without logging a refusal itself, while ReadXml reduces
 * that to an optional and logs it.
 */
#pragma once

// Template part of xml_record.hpp; include that header instead.

#include <type_traits>
#include <utility>

#include "engine/serial/internal/type_name.hpp"
#include "engine/serial/internal/xml_support.hpp"

namespace engine {

namespace xml_detail {

using serial_detail::Quoted;

template <SerialValue T>
void WriteValue(pugi::xml_node element, const T& value);

struct FieldWriter {
    pugi::xml_node element;

    template <class F>
    void operator()(std::string_view name, const F& field) {
        static_assert(SerialValue<F>,
                      "a described field must be a bool, number, std::string, enumeration "
                      "with EnumNames, record, or std::vector of these");
        // The node is a light handle into the document, so passing it by value still fills the
        // element just appended.
        WriteValue(AppendElement(element, name), field);
    }
};

template <SerialValue T>
void WriteValue(pugi::xml_node element, const T& value) {
    if constexpr (std::same_as<T, bool>) {
        AppendText(element, value ? "true" : "false");
    } else if constexpr (SerialInteger<T>) {
        AppendText(element, FormatInteger(value));
    } else if constexpr (SerialFloat<T>) {
        AppendText(element, FormatFloat(value));
    } else if constexpr (std::same_as<T, std::string>) {
        AppendText(element, value);
    } else if constexpr (NamedEnum<T>) {
        // Enumerations are stored by member name here, unlike in the JSON form, which stores the
        // number.
        if (auto name = EnumMemberName(value)) {
            AppendText(element, *name);
        } else {
            auto number = static_cast<std::underlying_type_t<T>>(value);
            LogNamelessEnum(EnumNames<T>::kTypeName, static_cast<long long>(number));
            AppendText(element, FormatInteger(number));
        }
    } else if constexpr (Record<T>) {
        FieldWriter writer{element};
        // Describe only hands the fields to the writer, which reads them.
        const_cast<T&>(value).Describe(writer);
    } else {
        // Items are named after their type, so a list of int32 holds "int" children; ReadValue
        // derives the same name to find them.
        const std::string itemName = SerialTypeName<typename T::value_type>();
        for (const auto& item : value) WriteValue(AppendElement(element, itemName), item);
    }
}

template <SerialValue T>
bool ReadValue(pugi::xml_node element, T& value, ReadError& error);

struct FieldReader {
    pugi::xml_node element;
    ReadError& error;
    bool ok = true;

    template <class F>
    void operator()(std::string_view name, F& field) {
        static_assert(SerialValue<F>,
                      "a described field must be a bool, number, std::string, enumeration "
                      "with EnumNames, record, or std::vector of these");
        // Once a field has failed, the later calls from Describe do nothing, so the first error is
        // the one reported.
        if (!ok) return;
        pugi::xml_node child = FindElement(element, name);
        // A missing or nil element leaves the field as it was, which is the default the record was
        // built with.
        if (!child || IsNil(child)) return;
        if (!ReadValue(child, field, error)) {
            error.Enter(name);
            ok = false;
        }
    }
};

template <SerialValue T>
bool RefuseText(pugi::xml_node element, ReadError& error) {
    // The raw text is quoted, so surrounding white space shows up in the message although parsing
    // trimmed it.
    error.problem = Quoted(RawText(element)) + " is not a valid " + SerialTypeName<T>();
    return false;
}

template <SerialValue T>
bool ReadValue(pugi::xml_node element, T& value, ReadError& error) {
    if constexpr (std::same_as<T, bool>) {
        std::string_view text = TrimmedText(element);
        // The comparison is exact after trimming: " true " and "1" pass, "True" is refused.
        if (text == "true" || text == "1") {
            value = true;
        } else if (text == "false" || text == "0") {
            value = false;
        } else {
            return RefuseText<T>(element, error);
        }
        return true;
    } else if constexpr (SerialInteger<T>) {
        auto number = ParseInteger<T>(TrimmedText(element));
        if (!number) return RefuseText<T>(element, error);
        value = *number;
        return true;
    } else if constexpr (SerialFloat<T>) {
        auto number = ParseFloating<T>(TrimmedText(element));
        if (!number) return RefuseText<T>(element, error);
        value = *number;
        return true;
    } else if constexpr (std::same_as<T, std::string>) {
        // Strings take the untrimmed text, since white space may be part of the value. The copy is
        // needed because the view points into the document.
        value = std::string(RawText(element));
        return true;
    } else if constexpr (NamedEnum<T>) {
        auto member = EnumFromMemberName<T>(TrimmedText(element));
        if (!member) {
            error.problem = Quoted(RawText(element)) + " is not a member of " + SerialTypeName<T>();
            return false;
        }
        value = *member;
        return true;
    } else if constexpr (Record<T>) {
        FieldReader reader{element, error};
        value.Describe(reader);
        return reader.ok;
    } else {
        using Item = typename T::value_type;
        const std::string itemName = SerialTypeName<Item>();
        // Defaults in the list are dropped once its element is present, even if that element has
        // no items.
        value.clear();
        for (pugi::xml_node child : element.children()) {
            // Comments, stray text and elements with another name are passed over and do not count
            // towards the item index.
            if (child.type() != pugi::node_element || itemName != child.name()) continue;
            Item item{};
            // A nil item is kept as a default value, so it still holds its place in the list.
            if (!IsNil(child) && !ReadValue(child, item, error)) {
                // The index counts the items read so far: a failure in the second "int" child is
                // reported as "int[1]".
                error.Enter(itemName + "[" + std::to_string(value.size()) + "]");
                return false;
            }
            value.push_back(std::move(item));
        }
        return true;
    }
}

}  // namespace xml_detail

template <Record T>
std::string WriteXml(const T& record) {
    pugi::xml_document document;
    xml_detail::AddDeclaration(document);
    // The record's own name becomes the root element, which is what LoadRoot compares on reading.
    xml_detail::WriteValue(xml_detail::AppendElement(document, T::kRecordName), record);
    return xml_detail::SaveDocument(document);
}

template <Record T>
XmlRead<T> ReadXmlRecord(std::string_view text) {
    // The document owns the tree that root points into, so it has to stay alive until ReadValue
    // has finished.
    pugi::xml_document document;
    pugi::xml_node root;
    xml_detail::ReadError error;
    XmlRead<T> read;
    const xml_detail::RootFound found = xml_detail::LoadRoot(document, text, T::kRecordName, root, error);
    if (found != xml_detail::RootFound::Record) {
        // A sound document with a different root name is told apart from a damaged one, so a
        // caller can react differently, for instance by trying another record type.
        read.outcome = found == xml_detail::RootFound::OtherRecord ? XmlReadOutcome::OtherRecord
                                                                   : XmlReadOutcome::Damaged;
        read.problem = error.Describe();
        return read;
    }
    // The record is moved into the result only after the whole read succeeds; a partly filled one
    // is discarded.
    T record{};
    if (!xml_detail::ReadValue(root, record, error)) {
        read.outcome = XmlReadOutcome::Damaged;
        read.problem = error.Describe();
        return read;
    }
    read.outcome = XmlReadOutcome::Read;
    read.record = std::move(record);
    return read;
}

template <Record T>
std::optional<T> ReadXml(std::string_view text) {
    XmlRead<T> read = ReadXmlRecord<T>(text);
    // An empty record stands for both failure outcomes, and the log line carries the reason that
    // the optional loses.
    if (!read.record) xml_detail::LogRefused(T::kRecordName, read.problem);
    return std::move(read.record);
}

}  // namespace engine
