#pragma once

#include "engine/storage/internal/key_value_table.hpp"
#include "engine/storage/key_value_store.hpp"

namespace engine {

// A store that lives as long as the process: for tests, and for runs that must
// leave nothing on disk. Several scenes over one instance see one another's
// entries, as successive launches do.
class MemoryKeyValueStore final : public KeyValueStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    bool Flush() override { return true; }

private:
    KeyValueTable table_;
};

}  // namespace engine
