#pragma once

#include "platform/scene/GameObject.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/Toggle.h"
#include "theme/ColorTheme.h"
#include "views/widgets/TouchButton.h"

#include <string>

namespace App::SettingsLook {

// The builders of the settings screen and the consent dialog: themed surfaces, localised labels, pressable
// rows and switches, all on the look's grid. Each returns the new part; the objects belong to their parents.

// The widest a column of rows grows, so that a wide window keeps them readable.
inline constexpr float ColumnWidth = 640;
inline constexpr float RowHeight = 56;
inline constexpr float HeaderHeight = 56;

// An image filling the object's rect, coloured by the theme.
Platform::Image& AddSurface(Platform::GameObject& object, ColorTheme::ColorId colour, float cornerRadius = 0);
// A text on the object, coloured by the theme; with a key, the key's translation.
Platform::Text& AddText(Platform::GameObject& object, const std::string& key, Platform::TextStyle style,
                        ColorTheme::ColorId colour = ColorTheme::ColorId::Font);
Platform::Icon& AddIcon(Platform::GameObject& object, char32_t codePoint,
                        ColorTheme::ColorId colour = ColorTheme::ColorId::Icon);
Platform::TextStyle Style(float size, Platform::FontWeight weight = Platform::FontWeight::Regular,
                          Platform::Alignment alignment = Platform::Alignment::MiddleLeft);

// Makes the object an option button whose highlight, in the text colour, lights while touched.
UI::TouchButton& MakePressable(Platform::GameObject& object, float cornerRadius);
// A square icon button of the touch target's size.
UI::TouchButton& AddIconButton(Platform::GameObject& parent, const std::string& name, char32_t codePoint);

// A row of the column: a card RowHeight high and at most ColumnWidth wide.
Platform::GameObject& AddRow(Platform::GameObject& column, const std::string& name);
// The row's label, from the left edge to `rightInset` units before the right one.
Platform::Text& AddRowLabel(Platform::GameObject& row, const std::string& key, float rightInset);
// A row that is a switch as a whole: a tap anywhere on it flips the switch drawn at its right.
Platform::Toggle& AddSwitchRow(Platform::GameObject& column, const std::string& name, const std::string& key);

} // namespace App::SettingsLook
