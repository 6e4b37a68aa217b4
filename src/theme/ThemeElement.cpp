/*
 * Gives up to six parts their theme colours, with one fixed role for each slot.
 */
#include "theme/ThemeElement.h"

#include "theme/ThemeColour.h"

namespace {

// A template because the parts are references to images and to a text, while Paint takes the
// graphic that both are.
template <class Part> void PaintPart(const Platform::Ref<Part>& part, Platform::Colour colour) {
    if (Part* graphic = part.Get()) ThemeColour::Paint(*graphic, colour);
}

} // namespace

ThemeElement::ThemeElement(Slots slots)
    : windowBack(std::move(slots.windowBack)), itemBack(std::move(slots.itemBack)),
      itemSelection(std::move(slots.itemSelection)), itemHover(std::move(slots.itemHover)), icon(std::move(slots.icon)),
      text(std::move(slots.text)) {}

// If two slots name the same graphic, the later call decides its colour: hover wins over
// selection.
void ThemeElement::ApplyTheme(const ColorTheme& theme) {
    PaintPart(windowBack, theme.backgroundColor);
    PaintPart(itemBack, theme.itemBackColor);
    PaintPart(icon, theme.iconColor);
    PaintPart(itemSelection, theme.selectionColor);
    PaintPart(text, theme.fontColor);
    PaintPart(itemHover, theme.hoverColor);
}
