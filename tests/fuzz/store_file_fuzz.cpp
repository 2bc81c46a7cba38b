// The key-value store file as the game opens it: the fuzz input is the file
// found at launch. Opening it, reading every key, saving and opening the saved
// file again must give the same entries; a file that is refused is set aside
// unchanged and the store starts empty.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>

#include "engine/storage/file_key_value_store.hpp"
#include "engine/storage/key_value_file_format.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

namespace format = engine::key_value_file_format;
using engine::FileKeyValueStore;
using engine::KeyValue;
using engine::KeyValueTable;
using fuzz::Check;

bool SameValue(const KeyValue& a, const KeyValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) return fuzz::SameNumber(*f, std::get<float>(b));
    return a == b;
}

bool SameEntries(const KeyValueTable& a, const KeyValueTable& b) {
    if (a.All().size() != b.All().size()) return false;
    for (const auto& [key, value] : a.All()) {
        const KeyValue* other = b.Find(key);
        if (!other || !SameValue(value, *other)) return false;
    }
    return true;
}

// Reads every key of `expected` through the store's own getters, with defaults
// that no stored value of the other kinds can be mistaken for.
bool StoreHolds(const FileKeyValueStore& store, const KeyValueTable& expected) {
    for (const auto& [key, value] : expected.All()) {
        if (!store.HasKey(key)) return false;
        KeyValue read;
        if (std::holds_alternative<int>(value))
            read = store.GetInt(key, ~std::get<int>(value));
        else if (std::holds_alternative<float>(value))
            read = store.GetFloat(key, -std::get<float>(value));
        else
            read = store.GetString(key, std::get<std::string>(value) + "?");
        if (!SameValue(read, value)) return false;
    }
    return true;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One folder for the run, under TMPDIR, removed when the run ends.
const std::filesystem::path& Folder() {
    static const struct RunFolder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("fuzz-store-" + std::to_string(::getpid()));
        ~RunFolder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    } folder;
    return folder.path;
}

void InMemoryRoundTrip(const format::DecodeResult& first) {
    const std::string encoded = format::Encode(first.table);
    const format::DecodeResult second = format::Decode(encoded);
    Check(second.status == format::DecodeStatus::Ok, "an encoded store decodes");
    Check(SameEntries(first.table, second.table), "an encoded store decodes to the same entries");
    Check(format::Encode(second.table) == encoded, "a store's encoding is stable");
}

void ThroughTheFile(std::string_view text, const format::DecodeResult& decoded) {
    const std::filesystem::path& folder = Folder();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / FileKeyValueStore::kDefaultFileName;
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));

    const bool readable = decoded.status == format::DecodeStatus::Ok;
    const KeyValueTable empty;
    const KeyValueTable& expected = readable ? decoded.table : empty;
    {
        FileKeyValueStore store(folder);
        Check(store.IsPersisting(), "a store file that is readable or set aside leaves the store saving");
        Check(StoreHolds(store, expected), "the opened store holds the file's entries");
        if (!readable) {
            std::filesystem::path aside = file;
            aside += ".damaged-1";
            Check(!std::filesystem::exists(file) && ReadAll(aside) == text,
                  "a refused store file is set aside unchanged");
        }
        // A change and its undoing: the save writes the same entries. The
        // probe's key is one the file does not hold, or undoing it would
        // delete the file's own entry.
        std::string probe = "\x01probe";
        while (expected.Find(probe)) probe += '+';
        store.SetString(probe, "x");
        store.DeleteKey(probe);
        Check(store.Flush(), "the store saves");
    }
    const format::DecodeResult saved = format::Decode(ReadAll(file));
    Check(saved.status == format::DecodeStatus::Ok, "the saved file decodes");
    Check(SameEntries(saved.table, expected), "the saved file holds the same entries");
    FileKeyValueStore reopened(folder);
    Check(StoreHolds(reopened, expected), "the reopened store holds the same entries");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const format::DecodeResult decoded = format::Decode(text);
    if (decoded.status == format::DecodeStatus::Ok) InMemoryRoundTrip(decoded);
    ThroughTheFile(text, decoded);
    return 0;
}
