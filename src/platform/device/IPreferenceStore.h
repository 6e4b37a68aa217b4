#pragma once

#include <string>
#include <string_view>

namespace Platform {

// A small persistent key-value store for the user's preferences: strings, integers and floats under text keys.
// Each key holds one value of one type; a getter of another type sees the default, so an integer stays an
// integer and never reads back as a float. Changes are kept in memory at once and reach the disk on Save, or
// soon after on their own where the store says so. Main thread only.
class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    // The value under the key, or the default when the key is absent or holds another type.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;

    // Replaces whatever the key held, of any type.
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Hands the current contents to storage without waiting for the disk.
    virtual void Save() = 0;

    // A short description of where the values live, for log lines.
    virtual std::string Name() const = 0;
};

} // namespace Platform
