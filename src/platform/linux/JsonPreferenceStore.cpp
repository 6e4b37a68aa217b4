/*
 * Keeps preferences in memory and mirrors them to one JSON file. Load fills the memory store
 * during construction, and after that the getters answer from memory alone. A setter changes
 * memory and notes when the first unsaved change was made; SaveIfDue, pause, quit or the
 * destructor later turns that note into a Save. Save builds the text on the calling thread and
 * hands it to the writer.
 */
#include "platform/linux/JsonPreferenceStore.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace Platform {
namespace {

using Json = nlohmann::json;

// A float is written as the shortest decimal that reads back as the same float, "0.1" rather than the
// double nearest to 0.1f.
double ShortestDecimal(float value) { return std::stod(fmt::format("{}", value)); }

// Gives none for what a preference cannot hold: booleans, null, arrays, objects and numbers out of
// range. 3000000000 is refused, not wrapped to a negative int.
std::optional<PreferenceValue> ToValue(const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    // Must come before the signed test, which is also true for unsigned numbers: read as int64,
    // 18446744073709551615 would become -1 and pass the range check.
    if (json.is_number_unsigned()) {
        const auto number = json.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return static_cast<int>(number);
        return std::nullopt;
    }
    if (json.is_number_integer()) {
        const auto number = json.get<std::int64_t>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            return static_cast<int>(number);
        return std::nullopt;
    }
    if (json.is_number_float()) {
        const double number = json.get<double>();
        // Checked before the cast, since converting a double beyond float's range is undefined;
        // 1e300 falls through to none.
        if (std::abs(number) <= std::numeric_limits<float>::max()) return static_cast<float>(number);
    }
    return std::nullopt;
}

} // namespace

JsonPreferenceStore::JsonPreferenceStore(std::filesystem::path file, const IClock& clock, double saveDelaySeconds)
    : _file(std::move(file)), _clock(clock), _saveDelaySeconds(saveDelaySeconds), _writer(_file) {
    Load();
}

JsonPreferenceStore::~JsonPreferenceStore() {
    // An exception leaving a destructor would end the program, so it is logged instead.
    try {
        Save();
        // Save only hands the text to the writer, so the wait is what gets it to disk before the
        // store is gone.
        _writer.WaitUntilWritten();
    } catch (...) {
        Log::CurrentException("[JsonPreferenceStore] Saving at exit");
    }
}

void JsonPreferenceStore::Load() {
    std::error_code error;
    const auto size = std::filesystem::file_size(_file, error);
    if (error) {
        // A missing file is the normal state before the first save and gets no warning.
        if (error != std::errc::no_such_file_or_directory)
            Log::Warning("[JsonPreferenceStore] Cannot read {}: {}; starting with defaults", _file.string(),
                         error.message());
        return;
    }
    // The size is checked first, so that an oversized file is never read into memory.
    if (size > MaximumFileBytes) return KeepAside(fmt::format("it is larger than {} bytes", MaximumFileBytes));

    std::ifstream stream(_file, std::ios::binary);
    if (!stream.is_open()) {
        Log::Warning("[JsonPreferenceStore] Cannot open {}; starting with defaults", _file.string());
        return;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    Json document;
    try {
        document = Json::parse(text.str());
    } catch (const Json::exception& failure) { // malformed, or a number beyond any type
        return KeepAside(failure.what());
    }
    if (!document.is_object()) return KeepAside("it is not a JSON object");

    PreferenceEntries entries;
    // An unsuitable entry is dropped alone and the rest still load. The next save writes only what
    // is in memory, so the entry then leaves the file too.
    for (const auto& [key, json] : document.items()) {
        if (auto value = ToValue(json))
            entries.emplace(key, std::move(*value));
        else
            Log::Warning("[JsonPreferenceStore] Ignoring \"{}\" in {}: not a string, an int or a float", key,
                         _file.string());
    }
    // Filled without Changed, so loading alone never causes a write.
    _values = MemoryPreferenceStore(std::move(entries));
}

// Moving the file away keeps the next save from overwriting it. An earlier ".broken" file is
// replaced.
void JsonPreferenceStore::KeepAside(std::string_view reason) const {
    auto aside = _file;
    aside += ".broken";
    std::error_code error;
    std::filesystem::rename(_file, aside, error);
    if (error)
        Log::Warning("[JsonPreferenceStore] {} is unusable ({}) and cannot be moved aside ({}); starting with defaults",
                     _file.string(), reason, error.message());
    else
        Log::Warning("[JsonPreferenceStore] {} is unusable ({}); kept as {}, starting with defaults", _file.string(),
                     reason, aside.string());
}

std::string JsonPreferenceStore::Serialize() const {
    Json document = Json::object();
    for (const auto& [key, value] : _values.Entries()) {
        if (const auto* text = std::get_if<std::string>(&value)) {
            document[key] = *text;
        } else if (const auto* integer = std::get_if<int>(&value)) {
            document[key] = *integer;
        } else if (const float number = std::get<float>(value); std::isfinite(number)) {
            // A whole float keeps its type: 2.0f is written as 2.0, which loads as a float and not
            // as an int.
            document[key] = ShortestDecimal(number);
        } else {
            // The library would write NaN or infinity as null. Leaving the key out also drops any
            // value the file held for it before.
            Log::Warning("[JsonPreferenceStore] Not saving \"{}\": {} has no JSON form", key, number);
        }
    }
    // Text that is not valid UTF-8 is saved with replacement characters rather than not at all.
    return document.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

void JsonPreferenceStore::Changed() {
    // Later changes do not move the time, so a steady stream of them cannot put off the save. With
    // a delay of 1, changes at 10.0 and 10.9 are both saved in the first frame from 11.0 on.
    if (!_unsavedSince) _unsavedSince = _clock.NowSeconds();
}

void JsonPreferenceStore::Save() {
    if (!_unsavedSince) return;
    _unsavedSince.reset();
    _writer.Write(Serialize());
}

void JsonPreferenceStore::SaveIfDue() {
    if (_unsavedSince && _clock.NowSeconds() - *_unsavedSince >= _saveDelaySeconds) Save();
}

void JsonPreferenceStore::AttachTo(Scene& scene) {
    // The frame system is added without an owner and captures a bare this, so it has to check that
    // the store still lives before touching it.
    const std::weak_ptr<const void> owner = _lifetime;
    scene.AddSystem(FramePhase::Late, [this, owner] {
        if (!owner.expired()) SaveIfDue();
    });
    scene.paused.Add(owner, [this](bool paused) {
        if (paused) Save();
    });
    scene.quitting.Add(owner, [this] { Save(); });
}

std::string JsonPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return _values.GetString(key, defaultValue);
}
int JsonPreferenceStore::GetInt(std::string_view key, int defaultValue) const {
    return _values.GetInt(key, defaultValue);
}
float JsonPreferenceStore::GetFloat(std::string_view key, float defaultValue) const {
    return _values.GetFloat(key, defaultValue);
}
bool JsonPreferenceStore::HasKey(std::string_view key) const { return _values.HasKey(key); }

void JsonPreferenceStore::SetString(std::string_view key, std::string_view value) {
    _values.SetString(key, value);
    Changed();
}
void JsonPreferenceStore::SetInt(std::string_view key, int value) {
    _values.SetInt(key, value);
    Changed();
}
void JsonPreferenceStore::SetFloat(std::string_view key, float value) {
    _values.SetFloat(key, value);
    Changed();
}
void JsonPreferenceStore::DeleteKey(std::string_view key) {
    // Deleting a key that is not there leaves nothing unsaved and causes no write.
    if (!_values.HasKey(key)) return;
    _values.DeleteKey(key);
    Changed();
}
void JsonPreferenceStore::DeleteAll() {
    _values.DeleteAll();
    Changed();
}

} // namespace Platform
