#pragma once

#include "core/models/PreferencesModel.h"
#include "framework/context/ControlBehaviour.h"
#include "platform/base/Event.h"
#include "platform/scene/Ref.h"
#include "theme/ColorTheme.h"
#include "theme/ThemesModel.h"

#include <cstdint>
#include <memory>

// The scene's one theme manager: loads the theme the user prefers, keeps it as the current theme, and tells the
// themed elements through OnThemeLoad on every load, also each time the preference changes. It needs a
// registered ThemesModel. It lives as long as its scene and subscribes for good. Main thread.
class ThemeManager : public Wendle::Integration::ControlBehaviour {
public:
    enum class ColorThemeType : std::int32_t { Light = 0, Dark = 1 };

    static void Injections(Wendle::DI::Members<ThemeManager, ControlBehaviour>& m) {
        m.Field("themes", &ThemeManager::themes);
        m.Field("preferences", &ThemeManager::preferences);
    }

    // The manager known to everyone: the one whose creation hook ran last, while it lives, else the first active one in
    // the current scene (which becomes the known one); null when there is none.
    static ThemeManager* Instance();

    // Raised after each load, with the loaded theme; receivers run in the order they were added.
    Platform::Event<const ColorTheme&> OnThemeLoad;

    // The last loaded theme; null until the first load, and for good when the themes are missing.
    const std::shared_ptr<ColorTheme>& CurrentTheme() const { return currentTheme; }

    // Null for a value that names no theme.
    std::shared_ptr<ColorTheme> GetTheme(ColorThemeType type) const;

protected:
    void OnCreated() override;

private:
    void LoadPreferredTheme();

    static inline Platform::Ref<ThemeManager> _instance;

    std::shared_ptr<ColorTheme> currentTheme;
    std::shared_ptr<Vesk::Models::ThemesModel> themes;
    std::shared_ptr<Vesk::Models::PreferencesModel> preferences;
};
