/*
 * Keeps one display scale for all scalers, at least 0.25, and hands it to the canvas beside each.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace Platform {

void CanvasScaler::SetDisplayScale(float pixelsPerUnit) { _displayScale = std::max(pixelsPerUnit, 0.25f); }

void CanvasScaler::Apply() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(_displayScale);
}

} // namespace Platform
