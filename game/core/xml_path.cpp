/*
 * Holds the parts of XmlPath that do not depend on the record type: building the path, reporting
 * refused files, setting damaged ones aside and loading resource text. The templates in the header
 * call these and turn their answers into a record or none.
 */
#include "game/core/xml_path.hpp"

#include "engine/core/log.hpp"
#include "engine/storage/saved_file.hpp"
#include "engine/storage/text_resource.hpp"

using engine::Log;

std::string XmlPath::FilePath(const std::string& fileName) {
    // GetPlatform answers a listed platform, so the empty fallback is not reached through it.
    return PlatformPath::GetPath(PlatformPath::GetPlatform()).value_or("") + fileName + ".xml";
}

void XmlPath::LeaveUnreadable(const std::string& file, const std::string& problem) {
    Log::Error("XmlPath: " + file + " " + problem + "; left as it is and not written over");
}

void XmlPath::LeaveOtherRecord(const std::string& file, std::string_view recordName,
                               const std::string& problem) {
    Log::Warning("XmlPath: " + file + " holds no " + std::string(recordName) + " (" + problem +
                 "); left as it is");
}

// The result decides what Get answers: true means the damaged file has been moved away and a fresh
// record may take its place, false makes Get answer none so that the file is not replaced.
bool XmlPath::SetAside(const std::string& file, std::string_view recordName, const std::string& problem) {
    std::string why;
    const std::optional<std::filesystem::path> aside = engine::SetFileAside(file, why);
    if (!aside) {
        Log::Error("XmlPath: " + file + " is a damaged " + std::string(recordName) + " (" + problem +
                   ") and cannot be set aside (" + why + "); left as it is and not written over");
        return false;
    }
    Log::Warning("XmlPath: " + file + " is a damaged " + std::string(recordName) + " (" + problem +
                 "); kept as " + aside->string() + ", read as new");
    return true;
}

std::optional<std::string> XmlPath::ResourceText(const std::string& name, bool& absent) {
    std::string problem;
    std::optional<std::string> text = engine::TextResources::Load(name, problem);
    // Load reports two failures alike, as no text; an empty `problem` marks a missing resource, a
    // filled one an unreadable resource. LoadResources turns the first into a fresh record and the
    // second into none.
    absent = !text && problem.empty();
    if (absent) {
        Log::Warning("XmlPath: no resource " + engine::TextResources::PathOf(name) + "; read as new");
    } else if (!text) {
        Log::Error("XmlPath: the resource " + engine::TextResources::PathOf(name) + " " + problem);
    }
    return text;
}

void XmlPath::RefuseResource(const std::string& name, std::string_view recordName,
                             engine::XmlReadOutcome outcome, const std::string& problem) {
    const std::string what = "XmlPath: the resource " + engine::TextResources::PathOf(name) + " holds no " +
                             std::string(recordName) + " (" + problem + ")";
    // A valid record of another class is only a warning; damaged text is an error. LoadResources
    // returns before this call when the read succeeds.
    if (outcome == engine::XmlReadOutcome::OtherRecord) {
        Log::Warning(what);
    } else {
        Log::Error(what);
    }
}
