/*
 * Each setter ignores an equal value, so only a real change marks the preferences dirty and
 * signals. Loading and saving go through the base class, which calls back into Deserialize here
 * for the check of the theme.
 */
#include "core/models/PreferencesModel.h"

#include "platform/base/Log.h"

#include <exception>

namespace Vesk::Models {

void PreferencesModel::SetTheme(ThemeType type) {
    if (type == _colorThemeType) return;
    _colorThemeType = type;
    isDirty = true;
    Emit<ThemePreferenceChanged>();
}

void PreferencesModel::SetInvertDragX(bool invert) {
    if (invert == _invertDragX) return;
    _invertDragX = invert;
    isDirty = true;
    Emit<InvertDragChanged>();
}

void PreferencesModel::SetInvertDragY(bool invert) {
    if (invert == _invertDragY) return;
    _invertDragY = invert;
    isDirty = true;
    Emit<InvertDragChanged>();
}

void PreferencesModel::Load() { StorableModel::Load(PREFS_DATA_KEY); }

void PreferencesModel::Save() {
    try {
        StorableModel::Save(PREFS_DATA_KEY);
        // Reached only when storing did not throw, so a failed save keeps the mark.
        isDirty = false;
    } catch (const std::exception& error) {
        Platform::Log::Error("[PreferencesModel] Save failed, the preferences stay unsaved: {}", error.what());
    }
}

void PreferencesModel::Deserialize(const std::string& json) {
    // If this throws, no field has changed and the check below is skipped; the base's Load catches
    // the error.
    StorableModel::Deserialize(json);
    // A record written by a later version, or edited by hand, may name a theme this one does not have.
    if (_colorThemeType != ThemeType::Light && _colorThemeType != ThemeType::Dark) {
        Platform::Log::Warning("[PreferencesModel] Unknown stored theme {}, using Light", _colorThemeType);
        // A stored 7 becomes Light in memory only; without a dirty mark, the record keeps the 7
        // until a later save.
        _colorThemeType = ThemeType::Light;
    }
}

} // namespace Vesk::Models
