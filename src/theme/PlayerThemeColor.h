#pragma once

#include "platform/render/Colour.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"
#include "theme/ColorTheme.h"

class ThemeManager;

// Gives the graphic on its own object one colour of the theme manager's theme, optionally scaled, from its
// first frame on and at every load of a theme until it is destroyed. Main thread.
class PlayerThemeColor : public Platform::Component {
public:
    struct Settings {
        ColorTheme::ColorId themeColorId = ColorTheme::ColorId::Background;
        bool useScaleColor = false;
        Platform::Colour scaleColor{1, 1, 1, 1}; // per-channel factors, alpha included
    };

    explicit PlayerThemeColor(Settings settings)
        : m_themeColorId(settings.themeColorId), m_useScaleColor(settings.useScaleColor),
          m_scaleColor(settings.scaleColor) {}

    // Applies the manager's current theme, when there are both.
    void ApplyCurrentTheme();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ApplyTheme(const ColorTheme& theme);

    ColorTheme::ColorId m_themeColorId;
    bool m_useScaleColor;
    Platform::Colour m_scaleColor;
    Platform::Ref<Platform::Graphic> m_component;

    Platform::Ref<ThemeManager> _subscribedTo;
    int _subscription = 0;
};
