#pragma once

#include "platform/base/JsonValue.h"
#include "platform/render/Colour.h"

#include <cstdint>
#include <string>

// One colour theme of the interface: the colours that themed elements give their graphics. A data asset, read
// from the themes model's file; colours are in the rendering colour space, each channel 0 to 1.
class ColorTheme {
public:
    // Names one colour of a theme; themed elements store the id of the colour they show. The numbers are kept
    // in scene data, so they never change: Overlay came last, although its field is the second colour.
    enum class ColorId : std::int32_t {
        Background = 0,
        Font = 1,
        ItemBack = 2,
        Icon = 3,
        Selection = 4,
        Hover = 5,
        Disabled = 6,
        Warning = 7,
        SelectionFont = 8,
        PrimaryButton = 9,
        SecondaryButton = 10,
        Overlay = 11,
    };

    std::string themeName; // not read by the app
    Platform::Colour backgroundColor{};
    Platform::Colour overlayColor{};
    Platform::Colour itemBackColor{};
    Platform::Colour fontColor{};
    Platform::Colour iconColor{};
    Platform::Colour selectionColor{}; // also the VR dwell ring's and gaze reticle's colour
    Platform::Colour hoverColor{};
    Platform::Colour disabledColor{};
    Platform::Colour warningColor{};
    Platform::Colour selectionFontColor{}; // text on a selection
    Platform::Colour primaryButtonColor{};
    Platform::Colour secondaryButtonColor{};
    std::string roomScene; // not read by the app

    // The colour of that id; transparent black for a number that names none.
    Platform::Colour GetColorById(ColorId id) const;

    // A theme from a JSON object whose colour members are texts "#RRGGBB" or "#RRGGBBAA", all twelve present.
    // Throws Platform::JsonError, naming the member, for anything else: a theme with a colour missing would
    // draw text in transparent black, which is worse than no theme.
    static ColorTheme FromJson(const Platform::JsonValue& object);
};
