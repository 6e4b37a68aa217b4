/*
 * Reads a theme from a JSON object and looks its colours up by id. FromJson walks a table of
 * member names, parses each text with ParseHexColour and stores the result through the member
 * pointer, stopping at the first one that fails. GetColorById has a switch of its own, so a new
 * colour needs an entry in both.
 */
#include "theme/ColorTheme.h"

#include "platform/base/JsonError.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

namespace {

using ColourMember = Platform::Colour ColorTheme::*;

// The size is written out: one row too many does not compile, but one too few leaves a last entry
// with an empty name and a null member pointer.
constexpr std::array<std::pair<std::string_view, ColourMember>, 12> ColourMembers{{
    {"backgroundColor", &ColorTheme::backgroundColor},
    {"overlayColor", &ColorTheme::overlayColor},
    {"itemBackColor", &ColorTheme::itemBackColor},
    {"fontColor", &ColorTheme::fontColor},
    {"iconColor", &ColorTheme::iconColor},
    {"selectionColor", &ColorTheme::selectionColor},
    {"hoverColor", &ColorTheme::hoverColor},
    {"disabledColor", &ColorTheme::disabledColor},
    {"warningColor", &ColorTheme::warningColor},
    {"selectionFontColor", &ColorTheme::selectionFontColor},
    {"primaryButtonColor", &ColorTheme::primaryButtonColor},
    {"secondaryButtonColor", &ColorTheme::secondaryButtonColor},
}};

std::optional<Platform::Colour> ParseHexColour(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    // Alpha starts at 1, so the seven-character form gives an opaque colour.
    Platform::Colour colour{0, 0, 0, 1};
    // Seven characters give channels 0 to 2; with nine, channel 3 passes too (7 < 9) and
    // overwrites the alpha.
    for (size_t channel = 0; channel * 2 + 1 < text.size(); ++channel) {
        const char* first = text.data() + 1 + channel * 2;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops at the first character that is no hex digit, so "1G" yields 1 without
        // an error; the check of the end rejects it.
        if (error != std::errc() || end != first + 2) return std::nullopt;
        // "80" is 128 and becomes about 0.502; "FF" becomes exactly 1.
        colour[static_cast<int>(channel)] = static_cast<float>(value) / 255.0f;
    }
    return colour;
}

// An absent member and one that is no text both give an empty string, so the names are optional
// where the colours are not.
std::string TextMember(const Platform::JsonValue& object, std::string_view name) {
    const auto* member = object.Find(name);
    const auto* text = member ? member->AsText() : nullptr;
    return text ? *text : std::string();
}

} // namespace

Platform::Colour ColorTheme::GetColorById(ColorId id) const {
    switch (id) {
    case ColorId::Background: return backgroundColor;
    case ColorId::Font: return fontColor;
    case ColorId::ItemBack: return itemBackColor;
    case ColorId::Icon: return iconColor;
    case ColorId::Selection: return selectionColor;
    case ColorId::Hover: return hoverColor;
    case ColorId::Disabled: return disabledColor;
    case ColorId::Warning: return warningColor;
    case ColorId::SelectionFont: return selectionFontColor;
    case ColorId::PrimaryButton: return primaryButtonColor;
    case ColorId::SecondaryButton: return secondaryButtonColor;
    case ColorId::Overlay: return overlayColor;
    }
    // The enum can hold any 32-bit number, so an id from scene data that matches no case ends
    // here.
    return {0, 0, 0, 0};
}

ColorTheme ColorTheme::FromJson(const Platform::JsonValue& object) {
    if (!object.AsObject()) throw Platform::JsonError("a theme is no JSON object");
    ColorTheme theme;
    theme.themeName = TextMember(object, "themeName");
    theme.roomScene = TextMember(object, "roomScene");
    for (const auto& [name, member] : ColourMembers) {
        const auto* value = object.Find(name);
        const auto* text = value ? value->AsText() : nullptr;
        const auto colour = text ? ParseHexColour(*text) : std::nullopt;
        if (!colour) throw Platform::JsonError(std::string(name) + " is no colour \"#RRGGBB\" or \"#RRGGBBAA\"");
        theme.*member = *colour;
    }
    return theme;
}
