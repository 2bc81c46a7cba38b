#include "engine/storage/prefs.hpp"

#include "engine/core/frame_stage.hpp"
#include "engine/core/scene.hpp"
#include "engine/storage/memory_key_value_store.hpp"

namespace engine {

namespace {

// The store joins every frame as its StoreFlush system: a frame's changes are
// handed to be written together at its end, so a crash never leaves half of
// them, and the frame goes on without waiting for the disk.
[[maybe_unused]] const bool kFlushJoinsEveryFrame = [] {
    Scene::AddSystemToEveryScene(FrameStage::StoreFlush,
                                 [](double) { Prefs::Current().FlushInBackground(); });
    return true;
}();

}  // namespace
namespace {

// A plain pointer, not a function-local object, so that stores destroyed during
// static destruction can still compare themselves against it safely.
KeyValueStore* current = nullptr;

}  // namespace

KeyValueStore& Prefs::ProcessStore() {
    static MemoryKeyValueStore store;
    return store;
}

void Prefs::Use(KeyValueStore& store) {
    current = &store;
}

void Prefs::Release(KeyValueStore& store) {
    if (current == &store) current = nullptr;
}

KeyValueStore& Prefs::Current() {
    return current != nullptr ? *current : ProcessStore();
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
    return Current().GetInt(key, defaultValue);
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Current().GetFloat(key, defaultValue);
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Current().GetString(key, defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
    Current().SetInt(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Current().SetFloat(key, value);
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Current().SetString(key, value);
}

bool Prefs::HasKey(std::string_view key) {
    return Current().HasKey(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Current().DeleteKey(key);
}

void Prefs::DeleteAll() {
    Current().DeleteAll();
}

bool Prefs::Save() {
    return Current().Flush();
}

}  // namespace engine
