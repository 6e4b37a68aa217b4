/*
 * Keeps typed values in a map from key to variant. The public getters and setters are thin
 * wrappers that choose the type, while Get and Set do the lookup and storing for all three types.
 */
#include "platform/device/MemoryPreferenceStore.h"

namespace Platform {

template <class T> T MemoryPreferenceStore::Get(std::string_view key, T defaultValue) const {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return defaultValue;
    // A value is never converted between types: after SetInt("x", 3), GetFloat("x", 1) returns 1,
    // just as for a missing key.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

// Overwriting replaces the type along with the value, so a key holds one entry at most. The string
// for a new key is built only on insertion.
void MemoryPreferenceStore::Set(std::string_view key, PreferenceValue value) {
    if (const auto found = _entries.find(key); found != _entries.end())
        found->second = std::move(value);
    else
        _entries.emplace(std::string(key), std::move(value));
}

std::string MemoryPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(key, std::string(defaultValue));
}
int MemoryPreferenceStore::GetInt(std::string_view key, int defaultValue) const { return Get(key, defaultValue); }
float MemoryPreferenceStore::GetFloat(std::string_view key, float defaultValue) const { return Get(key, defaultValue); }

void MemoryPreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void MemoryPreferenceStore::SetInt(std::string_view key, int value) { Set(key, value); }
void MemoryPreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }

bool MemoryPreferenceStore::HasKey(std::string_view key) const { return _entries.contains(key); }

void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    // Finding first lets the string view be compared directly, and makes deleting an absent key do
    // nothing.
    if (const auto found = _entries.find(key); found != _entries.end()) _entries.erase(found);
}

void MemoryPreferenceStore::DeleteAll() { _entries.clear(); }

} // namespace Platform
