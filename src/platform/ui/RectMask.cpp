/*
 * Marks the canvas's geometry dirty when the mask is switched on or off.
 */
#include "platform/ui/RectMask.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

namespace Platform {

void RectMask::Changed() const {
    if (Canvas* canvas = Canvas::Of(Object())) canvas->MarkGeometryDirty();
}

} // namespace Platform
