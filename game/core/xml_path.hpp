#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/serial/record.hpp"
#include "engine/serial/xml_record.hpp"
#include "engine/storage/file_writer.hpp"
#include "game/core/platform_path.hpp"
#include "game/core/stored_file.hpp"

// Plain records kept as XML files at GetPath(GetPlatform()) + name + ".xml":
// on Android the name follows the persistent folder's path directly, so
// "money_data" lands beside that folder as "<persistent>money_data.xml".
//
// Set queues the whole file on the writer thread (stored_file.hpp) and hands
// back the write, whose outcome the caller reads on its own thread and
// reports; Get first waits for a write of that file still pending.
//
// Get answers, for the file:
// - none there: a fresh T;
// - a T: that record;
// - another class's record: none, with a warning; the file is left alone;
// - damaged (not XML, a value invalid for its kind, not a regular file): it is
//   renamed "<file>.damaged-<n>" with one warning naming it, and read as
//   missing, a fresh T;
// - unreadable, or damaged and impossible to set aside: none, with one error;
//   the file is left as it is, and a keeper that gets none writes nothing.
// A "<file>.tmp" left by a write cut short is never read: Get removes it.
class XmlPath {
public:
    template <engine::Record T>
    static std::optional<T> Get(const std::string& fileName) {
        const std::string file = FilePath(fileName);
        engine::SavedFileRead stored = ReadStoredFile(file, "XmlPath");
        switch (stored.found) {
            case engine::SavedFileRead::Found::Missing:
                return T{};
            case engine::SavedFileRead::Found::Unreadable:
                LeaveUnreadable(file, stored.problem);
                return std::nullopt;
            case engine::SavedFileRead::Found::NotAFile:
                return SetAside(file, T::kRecordName, "not a regular file") ? std::optional<T>(T{})
                                                                            : std::nullopt;
            case engine::SavedFileRead::Found::Text:
                break;
        }
        engine::XmlRead<T> read = engine::ReadXmlRecord<T>(stored.text);
        switch (read.outcome) {
            case engine::XmlReadOutcome::Read:
                return std::move(read.record);
            case engine::XmlReadOutcome::OtherRecord:
                LeaveOtherRecord(file, T::kRecordName, read.problem);
                return std::nullopt;
            case engine::XmlReadOutcome::Damaged:
                break;
        }
        return SetAside(file, T::kRecordName, read.problem) ? std::optional<T>(T{}) : std::nullopt;
    }

    template <engine::Record T>
    static engine::FileWrite Set(const std::string& fileName, const T& dataObj) {
        return WriteStoredFile(FilePath(fileName), engine::WriteXml(dataObj));
    }

    // A record from the app's built-in resources (resource `fileName`), read
    // only when `fileName` + ".xml" exists in the persistent folder; a fresh T
    // otherwise, and, with a warning, when there is no such resource. None for
    // another record's text, a damaged one (with an error: a resource cannot
    // be set aside) or an unreadable one.
    template <engine::Record T>
    static std::optional<T> LoadResources(const std::string& fileName) {
        if (!PlatformPath::IsExists(fileName + ".xml")) return T{};
        bool absent = false;
        const std::optional<std::string> text = ResourceText(fileName, absent);
        if (!text) return absent ? std::optional<T>(T{}) : std::nullopt;
        engine::XmlRead<T> read = engine::ReadXmlRecord<T>(*text);
        if (read.outcome == engine::XmlReadOutcome::Read) return std::move(read.record);
        RefuseResource(fileName, T::kRecordName, read.outcome, read.problem);
        return std::nullopt;
    }

    // Where Get and Set keep the record named `fileName`.
    static std::string FilePath(const std::string& fileName);

private:
    static void LeaveUnreadable(const std::string& file, const std::string& problem);
    static void LeaveOtherRecord(const std::string& file, std::string_view recordName,
                                 const std::string& problem);
    // False, with an error, when the file cannot be renamed.
    static bool SetAside(const std::string& file, std::string_view recordName, const std::string& problem);

    // None, with a warning when it is `absent` and an error when it is unreadable.
    static std::optional<std::string> ResourceText(const std::string& name, bool& absent);
    static void RefuseResource(const std::string& name, std::string_view recordName,
                               engine::XmlReadOutcome outcome, const std::string& problem);
};
