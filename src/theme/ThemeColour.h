#pragma once

#include "platform/render/Colour.h"
#include "theme/ColorTheme.h"

namespace Platform {
class Graphic;
}

// How themed elements put a theme's colour on a graphic.
class ThemeColour {
public:
    // Sets the graphic's colour. A widget that tints the graphic by its state owns the graphic's colour, so for a
    // widget's target graphic the colour becomes the widget's base colour, which its tints then multiply.
    static void Paint(Platform::Graphic& graphic, Platform::Colour colour);

    // The theme's colour of that id, multiplied channel by channel (alpha included) by the scale when asked.
    static Platform::Colour Pick(const ColorTheme& theme, ColorTheme::ColorId id, bool useScaleColor,
                                 Platform::Colour scaleColor);
};
