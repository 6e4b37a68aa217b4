/*
 * Tests how a colour theme maps ids to colours, what the shipped themes contain and how the themes
 * parser treats damaged input. The id test fills a theme by hand, while the other two start from
 * the shipped JSON. The palette test parses it as it stands and measures contrast through the
 * helpers below; the malformed-input test edits one place in a copy for each case.
 */
#include "ThemeScene.h"

#include "platform/base/JsonError.h"
#include "theme/ColorTheme.h"
#include "theme/ThemesModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

using Id = ColorTheme::ColorId;
using Platform::Colour;
using Vesk::Models::ThemesModel;

namespace {

// The relative luminance of an sRGB colour, as contrast is defined for readable text.
double Luminance(Colour colour) {
    // Undoes the sRGB curve, which is linear near black and a power above it; the weights below
    // apply to linear light only.
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.x) + 0.7152 * linear(colour.y) + 0.0722 * linear(colour.z);
}

// The order of the arguments does not matter. White and black give 1.05 / 0.05 = 21, two equal
// colours give 1.
double Contrast(Colour a, Colour b) {
    const double lighter = std::max(Luminance(a), Luminance(b)), darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// Takes 0xRRGGBB and makes it opaque: 0x3D7BFF becomes 61/255, 123/255, 1 with alpha 1.
Colour Hex(unsigned rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1};
}

TEST(ColorThemeTest, EachIdNamesItsOwnColourAndOtherNumbersTransparentBlack) {
    // Every field a colour of its own, so that two ids swapped or sharing a field show.
    ColorTheme theme;
    // The position in this array is the id expected for the field, so the order must follow the
    // numbering of `ColorId`.
    Colour ColorTheme::*fields[] = {&ColorTheme::backgroundColor,      &ColorTheme::fontColor,
                                    &ColorTheme::itemBackColor,        &ColorTheme::iconColor,
                                    &ColorTheme::selectionColor,       &ColorTheme::hoverColor,
                                    &ColorTheme::disabledColor,        &ColorTheme::warningColor,
                                    &ColorTheme::selectionFontColor,   &ColorTheme::primaryButtonColor,
                                    &ColorTheme::secondaryButtonColor, &ColorTheme::overlayColor};
    // Only red tells the fields apart: 0.05 for id 0, up to 0.6 for id 11.
    for (int id = 0; id < 12; ++id) theme.*fields[id] = {0.05f * static_cast<float>(id + 1), 0.5f, 0.25f, 1};
    for (int id = 0; id < 12; ++id)
        EXPECT_EQ(theme.GetColorById(static_cast<Id>(id)), theme.*fields[id]) << "id " << id;
    // The nearest numbers outside the range 0 to 11, one on each side.
    EXPECT_EQ(theme.GetColorById(static_cast<Id>(12)), Colour(0, 0, 0, 0));
    EXPECT_EQ(theme.GetColorById(static_cast<Id>(-1)), Colour(0, 0, 0, 0));
}

TEST(ColorThemeTest, TheShippedThemesAreTheDesignsPaletteAndEveryTextIsReadable) {
    const auto themes = ThemesModel::FromJson(ShippedThemesText());
    // An assertion, not an expectation, because the lines below dereference both themes.
    ASSERT_TRUE(themes->lightTheme && themes->darkTheme);
    struct Palette {
        const ColorTheme& theme;
        unsigned background, card, text;
    };
    for (const Palette& palette : {Palette{*themes->lightTheme, 0xF6F7F9, 0xFFFFFF, 0x15181D},
                                   Palette{*themes->darkTheme, 0x101216, 0x1C1F26, 0xEEF0F4}}) {
        EXPECT_EQ(palette.theme.backgroundColor, Hex(palette.background)) << palette.theme.themeName;
        EXPECT_EQ(palette.theme.itemBackColor, Hex(palette.card)) << palette.theme.themeName;
        EXPECT_EQ(palette.theme.fontColor, Hex(palette.text)) << palette.theme.themeName;
    }
    EXPECT_EQ(themes->darkTheme->selectionColor, Hex(0x3D7BFF)) << "the accent";

    // Each colour that is read as text or a glyph, on each surface it is drawn on. Disabled items are left
    // out on purpose: they are meant to recede.
    struct Pair {
        Id text, surface;
    };
    const Pair pairs[] = {
        {Id::Font, Id::Background},
        {Id::Font, Id::ItemBack},
        {Id::Font, Id::Hover},
        {Id::Font, Id::SecondaryButton},
        {Id::Icon, Id::Background},
        {Id::Icon, Id::ItemBack},
        {Id::Icon, Id::Hover},
        {Id::Warning, Id::Background},
        {Id::Warning, Id::ItemBack},
        {Id::SelectionFont, Id::Selection},
        {Id::SelectionFont, Id::PrimaryButton},
    };
    for (const auto* theme : {themes->lightTheme.get(), themes->darkTheme.get()})
        for (const Pair& pair : pairs) {
            const Colour text = theme->GetColorById(pair.text), surface = theme->GetColorById(pair.surface);
            // `Contrast` ignores alpha, so its ratio describes what is seen only when both colours
            // are opaque.
            EXPECT_EQ(text.w, 1.0f);
            EXPECT_EQ(surface.w, 1.0f);
            // 4.5 is the WCAG AA minimum for text of normal size; icons are held to it here too.
            EXPECT_GE(Contrast(text, surface), 4.5) << theme->themeName << ": id " << static_cast<int>(pair.text)
                                                    << " on id " << static_cast<int>(pair.surface);
        }
}

TEST(ColorThemeTest, AMalformedThemesDocumentIsRefusedAndAnAbsentThemeStaysEmpty) {
    const std::string shipped = ShippedThemesText();
    // Changes the first occurrence only. If `from` is not in the shipped text, find gives npos and
    // replace throws std::out_of_range, so a case cannot quietly run on unedited text.
    auto replaced = [&](std::string_view from, std::string_view to) {
        std::string text = shipped;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        std::string name, text;
    };
    // Apart from the text cut short, the cases aim at the document's shape, not its syntax.
    // Putting 7 under "darkTheme" hands the old object to an "unused" key, which keeps the braces
    // balanced.
    const Case broken[] = {
        {"cut short", shipped.substr(0, shipped.size() / 2)},
        {"no object", "[1, 2]"},
        {"a theme that is no object", replaced(R"("darkTheme": {)", R"("darkTheme": 7, "unused": {)")},
        {"a colour missing", replaced(R"("fontColor": "#15181D",)", "")},
        {"a colour too short", replaced("#15181D", "#15181")},
        {"a colour that is no hex", replaced("#15181D", "#15181G")},
        {"a colour that is no text", replaced(R"("#15181D")", "21")},
    };
    for (const Case& item : broken) EXPECT_THROW(ThemesModel::FromJson(item.text), Platform::JsonError) << item.name;

    // Renaming the key leaves the document without a "darkTheme": the unknown key is accepted and
    // the missing theme is a null pointer, not an error.
    const auto lightOnly = ThemesModel::FromJson(replaced(R"("darkTheme": {)", R"("nightTheme": {)"));
    ASSERT_TRUE(lightOnly->lightTheme);
    // Eight hex digits carry alpha last: 0x99 is 153, and 153/255 = 0.6.
    EXPECT_EQ(lightOnly->lightTheme->overlayColor, Colour(0x15 / 255.0f, 0x18 / 255.0f, 0x1D / 255.0f, 0x99 / 255.0f))
        << "#RRGGBBAA";
    EXPECT_FALSE(lightOnly->darkTheme);
}

} // namespace
