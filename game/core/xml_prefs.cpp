#include "game/core/xml_prefs.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/storage/damaged_name.hpp"

using engine::Prefs;

namespace {

// The store does not tell an entry's kind, but an entry of a kind answers its
// own value whatever default is asked for, and an entry of another kind
// answers the default.
bool HoldsText(const std::string& key) {
    return Prefs::GetString(key, "a") == Prefs::GetString(key, "b");
}

bool HoldsInt(const std::string& key) {
    return Prefs::GetInt(key, 0) == Prefs::GetInt(key, 1);
}

// Moves an entry to another key, keeping its kind.
void MoveEntry(const std::string& from, const std::string& to) {
    if (HoldsText(from)) {
        Prefs::SetString(to, Prefs::GetString(from));
    } else if (HoldsInt(from)) {
        Prefs::SetInt(to, Prefs::GetInt(from));
    } else {
        Prefs::SetFloat(to, Prefs::GetFloat(from));
    }
    Prefs::DeleteKey(from);
}

}  // namespace

std::optional<std::string> XmlPrefs::StoredText(const std::string& key) {
    if (!HoldsText(key)) return std::nullopt;
    return Prefs::GetString(key);
}

void XmlPrefs::Remember(const std::string& key) {
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
}

void XmlPrefs::LeaveOtherRecord(const std::string& key, std::string_view recordName,
                                const std::string& problem) {
    engine::Log::Warning("XmlPrefs: \"" + key + "\" holds no " + std::string(recordName) + " (" + problem +
                         "); left as it is");
}

void XmlPrefs::SetAside(const std::string& key, std::string_view recordName, const std::string& problem) {
    const std::string aside = engine::FirstFreeDamagedName(
        key, [](const std::string& candidate) { return Prefs::HasKey(candidate); });
    MoveEntry(key, aside);
    engine::Log::Warning("XmlPrefs: \"" + key + "\" is a damaged " + std::string(recordName) + " (" +
                         problem + "); kept under \"" + aside + "\", read as new");
}

void XmlPrefs::DeleteKey(const std::string& key) {
    Prefs::DeleteKey(key);
}

void XmlPrefs::DeleteSavedKeys() {
    for (const std::string& key : keys) {
        if (Prefs::HasKey(key)) Prefs::DeleteKey(key);
    }
}

void XmlPrefs::DeleteAllKey() {
    Prefs::DeleteAll();
}
