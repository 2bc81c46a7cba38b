#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/record.hpp"
#include "engine/serial/xml_record.hpp"
#include "engine/storage/prefs.hpp"

// Plain records kept as XML text under keys of the key-value store.
//
// Get answers, for what is stored under the key:
// - nothing: a fresh T;
// - a T: that record;
// - another class's record (its root names that class): none, with a warning;
//   the text is someone's data and is left where it is;
// - anything else (not XML, a value invalid for its kind, a number instead of a
//   text): the entry is moved to "<key>.damaged-<n>" with one warning naming
//   it, and the key then reads as missing, a fresh T, so that the next save
//   starts afresh without destroying what could still be recovered.
// `keys` remembers every key that held a record or another record when read
// (never a missing or damaged one), for DeleteSavedKeys; it only grows.
// Main thread only, as the store is.
class XmlPrefs {
public:
    template <engine::Record T>
    static std::optional<T> Get(const std::string& key) {
        if (!engine::Prefs::HasKey(key)) return T{};
        std::optional<std::string> text = StoredText(key);
        engine::XmlRead<T> read =
            text ? engine::ReadXmlRecord<T>(*text)
                 : engine::XmlRead<T>{engine::XmlReadOutcome::Damaged, std::nullopt, "it holds a number"};
        switch (read.outcome) {
            case engine::XmlReadOutcome::Read:
                Remember(key);
                return std::move(read.record);
            case engine::XmlReadOutcome::OtherRecord:
                Remember(key);
                LeaveOtherRecord(key, T::kRecordName, read.problem);
                return std::nullopt;
            case engine::XmlReadOutcome::Damaged:
                break;
        }
        SetAside(key, T::kRecordName, read.problem);
        return T{};
    }

    // Replaces whatever is stored under `key`; `keys` is not changed.
    template <engine::Record T>
    static void Set(const std::string& key, const T& obj) {
        engine::Prefs::SetString(key, engine::WriteXml(obj));
    }

    static void DeleteKey(const std::string& key);
    // Deletes the entries of every key in `keys`; the list itself stays.
    static void DeleteSavedKeys();
    // Deletes every entry of the key-value store.
    static void DeleteAllKey();

private:
    // The text under `key`, or none when the entry holds a number.
    static std::optional<std::string> StoredText(const std::string& key);
    static void Remember(const std::string& key);
    static void LeaveOtherRecord(const std::string& key, std::string_view recordName,
                                 const std::string& problem);
    static void SetAside(const std::string& key, std::string_view recordName, const std::string& problem);

    static inline std::vector<std::string> keys;
};
