/*
 * Stores the sizes set for each axis and asks for a new layout only when a value differs from the
 * stored one, so setting the same size again is cheap.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Platform {

void LayoutElement::SetMinSize(Axis axis, float size) { Set(_min, axis, size); }
void LayoutElement::SetPreferredSize(Axis axis, float size) { Set(_preferred, axis, size); }
void LayoutElement::SetFlexibleSize(Axis axis, float share) { Set(_flexible, axis, share); }

void LayoutElement::Set(float (&values)[2], Axis axis, float value) {
    if (values[AxisIndex(axis)] == value) return;
    values[AxisIndex(axis)] = value;
    Changed();
}

void LayoutElement::Changed() const {
    // An object under no canvas just keeps the value.
    if (Canvas* canvas = Canvas::Of(Object())) canvas->MarkLayoutDirty();
}

} // namespace Platform
