#pragma once

#include "platform/base/Clock.h"
#include "platform/device/IPreferenceStore.h"
#include "platform/device/MemoryPreferenceStore.h"
#include "platform/linux/PreferenceFileWriter.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace Platform {

class Scene;

// The preference store kept in one JSON file: a flat object from key to string or number, where a number
// without a fraction or exponent is an integer and any other a float. The file is read once, when the store is
// made; a file that cannot be read as such an object is renamed to "<name>.broken", and the store starts empty.
//
// A change reaches the disk on Save, or by itself about SaveDelaySeconds after the first change not yet saved,
// and at pause and quit once the store is attached to the scene. Writes run on a worker and replace the file
// atomically. Main thread only.
class JsonPreferenceStore final : public IPreferenceStore {
public:
    static constexpr double DefaultSaveDelaySeconds = 1.0;
    // Larger files are taken for damage rather than preferences.
    static constexpr std::uintmax_t MaximumFileBytes = 1 << 20;

    // The clock measures the delay of the automatic save; it must outlive the store.
    JsonPreferenceStore(std::filesystem::path file, const IClock& clock,
                        double saveDelaySeconds = DefaultSaveDelaySeconds);
    // Saves what is unsaved and waits for it to be written.
    ~JsonPreferenceStore() override;
    JsonPreferenceStore(const JsonPreferenceStore&) = delete;
    JsonPreferenceStore& operator=(const JsonPreferenceStore&) = delete;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Save() override;
    std::string Name() const override { return _file.string(); }

    // Saves when the first unsaved change is at least the delay old. Called once a frame when attached.
    void SaveIfDue();
    // Calls SaveIfDue every frame, and Save when the scene pauses or quits, for as long as the store lives.
    void AttachTo(Scene& scene);
    // Blocks until every save so far is on disk. For quitting and tests; a frame never needs it.
    void WaitForWrites() { _writer.WaitUntilWritten(); }

    const std::filesystem::path& File() const { return _file; }

private:
    void Load();
    void KeepAside(std::string_view reason) const;
    void Changed();
    std::string Serialize() const;

    const std::filesystem::path _file;
    const IClock& _clock;
    const double _saveDelaySeconds;
    MemoryPreferenceStore _values;
    std::optional<double> _unsavedSince;
    // Handlers given to the scene hold it weakly, so they fall silent when the store goes first.
    const std::shared_ptr<const int> _lifetime = std::make_shared<const int>(0);
    PreferenceFileWriter _writer;
};

} // namespace Platform
