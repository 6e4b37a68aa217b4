#pragma once

#include "platform/device/IPreferenceStore.h"

#include <functional>
#include <map>
#include <string>
#include <variant>

namespace Platform {

using PreferenceValue = std::variant<std::string, int, float>;
using PreferenceEntries = std::map<std::string, PreferenceValue, std::less<>>;

// A preference store that keeps its values in memory only: the contents of a file-backed store, and a store
// for tests. Save does nothing. Main thread only.
class MemoryPreferenceStore final : public IPreferenceStore {
public:
    MemoryPreferenceStore() = default;
    explicit MemoryPreferenceStore(PreferenceEntries entries) : _entries(std::move(entries)) {}

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override {}
    std::string Name() const override { return "memory"; }

    const PreferenceEntries& Entries() const { return _entries; }

private:
    template <class T> T Get(std::string_view key, T defaultValue) const;
    void Set(std::string_view key, PreferenceValue value);

    PreferenceEntries _entries;
};

} // namespace Platform
