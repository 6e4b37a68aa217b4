#pragma once

#include "framework/context/ControlBehaviour.h"
#include "platform/render/Colour.h"
#include "theme/ColorTheme.h"
#include "theme/ThemesModel.h"

#include <memory>

namespace ColorThemes {

// Gives the graphic on its own object one colour of the preferred theme, optionally scaled, read from the
// themes model itself rather than the manager: when enabled, and at every change of the preference while it is
// enabled. A disabled one keeps its colour and catches up when enabled again. Main thread.
class ThemedGraphic : public Wendle::Integration::ControlBehaviour {
public:
    struct Settings {
        ColorTheme::ColorId themeColorId = ColorTheme::ColorId::Background;
        bool useScaleColor = false;
        Platform::Colour scaleColor{1, 1, 1, 1}; // per-channel factors, alpha included
    };

    explicit ThemedGraphic(Settings settings)
        : m_themeColorId(settings.themeColorId), m_useScaleColor(settings.useScaleColor),
          m_scaleColor(settings.scaleColor) {}

    static void Injections(Wendle::DI::Members<ThemedGraphic, ControlBehaviour>& m) {
        m.Field("themesModel", &ThemedGraphic::themesModel);
    }

    // Colours the graphic from the model's current theme; nothing when there is no theme or no graphic.
    void ApplyTheme();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ColorTheme::ColorId m_themeColorId;
    bool m_useScaleColor;
    Platform::Colour m_scaleColor;
    std::shared_ptr<Vesk::Models::ThemesModel> themesModel;
};

} // namespace ColorThemes
