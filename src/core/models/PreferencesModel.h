#pragma once

#include "core/models/StorableModel.h"
#include "media/EnumName.h"

#include <cstdint>
#include <string_view>

namespace Vesk::Models {

// The numbers are stored, so they never change.
enum class ThemeType : std::int32_t { Light = 0, Dark = 1 };

constexpr std::string_view EnumName(ThemeType value) {
    switch (value) {
    case ThemeType::Light: return "Light";
    case ThemeType::Dark: return "Dark";
    }
    return {};
}

// The colour theme preference changed.
struct ThemePreferenceChanged {};
// Either drag inversion changed.
struct InvertDragChanged {};

// The user's saved preferences, stored under the key "preferences". Loaded once during start-up, before any
// scene object reads it; loading neither marks it dirty nor emits. A setter that changes a value marks it dirty
// and emits, and the preferences service saves it while it is dirty. Main thread only.
class PreferencesModel : public StorableModel<PreferencesModel> {
public:
    static constexpr std::string_view PREFS_DATA_KEY = "preferences";

    ThemeType ColorThemeType() const { return _colorThemeType; }
    bool InvertDragX() const { return _invertDragX; }
    bool InvertDragY() const { return _invertDragY; }
    // A preference changed since the last successful save.
    bool IsDirty() const { return isDirty; }

    void SetTheme(ThemeType type);
    void SetInvertDragX(bool invert);
    void SetInvertDragY(bool invert);

    // The stored record replaces the defaults; no signal.
    void Load();
    // Stores the record and clears the dirty mark. A failure is logged and leaves the mark, so that the next
    // save tries again.
    void Save();

    static void JsonFields(auto&& field) {
        field("_colorThemeType", &PreferencesModel::_colorThemeType);
        field("_invertDragX", &PreferencesModel::_invertDragX);
        field("_invertDragY", &PreferencesModel::_invertDragY);
    }

protected:
    void Deserialize(const std::string& json) override;

private:
    ThemeType _colorThemeType = ThemeType::Light;
    bool _invertDragX = false;
    bool _invertDragY = false;
    bool isDirty = false;
};

} // namespace Vesk::Models
