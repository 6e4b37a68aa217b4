#include "theme/ThemedGraphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "theme/ThemeColour.h"

using Vesk::Models::ThemePreferenceChanged;

namespace ColorThemes {

void ThemedGraphic::ApplyTheme() {
    // Without a model (its injection failed, and was reported) there is nothing to apply.
    const auto theme = themesModel ? themesModel->CurrentTheme() : nullptr;
    Platform::Graphic* graphic = GetComponent<Platform::Graphic>();
    if (!theme || !graphic) return;
    ThemeColour::Paint(*graphic, ThemeColour::Pick(*theme, m_themeColorId, m_useScaleColor, m_scaleColor));
}

void ThemedGraphic::OnEnable() {
    ApplyTheme();
    On<ThemePreferenceChanged>(&ThemedGraphic::ApplyTheme);
}

void ThemedGraphic::OnDisable() { Off<ThemePreferenceChanged>(&ThemedGraphic::ApplyTheme); }

} // namespace ColorThemes
