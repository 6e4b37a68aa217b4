#pragma once

#include "core/models/PreferencesModel.h"
#include "framework/context/ScriptableModel.h"
#include "framework/di/Members.h"
#include "theme/ColorTheme.h"

#include <memory>
#include <string_view>

namespace Vesk::Models {

// The light and the dark colour theme, a data asset of the models folder, and which of them the user chose.
// Registered at start-up under its own type; its preferences are injected on its first request. Main thread.
class ThemesModel : public Wendle::Integration::ScriptableModel {
public:
    static void Injections(Wendle::DI::Members<ThemesModel, ScriptableModel>& m) {
        m.Field("preferences", &ThemesModel::preferences);
    }

    // Null when the asset names no such theme.
    std::shared_ptr<ColorTheme> lightTheme;
    std::shared_ptr<ColorTheme> darkTheme;

    // The dark theme while the preference is Dark, otherwise the light one; null when that theme is missing or
    // the model has not been injected yet.
    std::shared_ptr<ColorTheme> CurrentTheme() const;

    // The asset from its file: an object with the members "lightTheme" and "darkTheme", each a theme as
    // ColorTheme::FromJson reads it. An absent theme stays null. Throws Platform::JsonError for a malformed
    // document or theme.
    static std::shared_ptr<ThemesModel> FromJson(std::string_view text);

private:
    std::shared_ptr<PreferencesModel> preferences;
};

} // namespace Vesk::Models
