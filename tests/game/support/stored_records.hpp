#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/app_settings.hpp"
#include "engine/serial/record.hpp"
#include "engine/storage/file_writer.hpp"
#include "tests/engine/storage/temp_folder.hpp"

namespace stored_records {

// Constructor defaults that differ from zero, so a fresh record shows itself.
struct Crate {
    int count = 3;
    bool open = true;

    static constexpr std::string_view kRecordName = "Crate";
    template <class V>
    void Describe(V& v) {
        v("count", count);
        v("open", open);
    }
    bool operator==(const Crate&) const = default;
};

// What a read answers: a fresh record, the sound one the tests store
// ({5, false}), or none.
enum class Answer { Fresh, Stored, None };

inline std::optional<Crate> Expected(Answer answer) {
    switch (answer) {
        case Answer::Fresh:
            return Crate{};
        case Answer::Stored:
            return Crate{5, false};
        case Answer::None:
            break;
    }
    return std::nullopt;
}

// A temporary folder holding the persistent folder "files", so that the
// files the game keeps beside it ("files<name>") stay inside the temporary
// folder too; the data folder is "data" beside it.
class SaveFolders {
public:
    SaveFolders() {
        std::filesystem::create_directories(Persistent());
        std::filesystem::create_directories(Data() / "Resources");
        engine::AppSettings::SetPersistentDataPath(Persistent().string());
        engine::AppSettings::SetDataPath(Data().string());
    }
    // The writer thread may still be saving into the folder.
    ~SaveFolders() {
        engine::FileWriter::WaitAll();
        engine::AppSettings::Reset();
    }
    SaveFolders(const SaveFolders&) = delete;
    SaveFolders& operator=(const SaveFolders&) = delete;

    std::filesystem::path Persistent() const { return temp_.Path() / "files"; }
    std::filesystem::path Data() const { return temp_.Path() / "data"; }
    // Where a file named `name` of the persistent place lands.
    std::filesystem::path Beside(const std::string& name) const { return temp_.Path() / ("files" + name); }
    const std::filesystem::path& Root() const { return temp_.Path(); }

private:
    engine::testing_support::TempFolder temp_;
};

}  // namespace stored_records
