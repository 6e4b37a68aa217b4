#include "platform/ui/CanvasScaler.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace Platform {

void CanvasScaler::SetDisplayScale(float pixelsPerUnit) { _displayScale = std::max(pixelsPerUnit, 0.25f); }

void CanvasScaler::SetFactor(float factor) {
    _factor = std::max(factor, 0.1f);
    Apply();
}

void CanvasScaler::Apply() {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->SetScaleFactor(_displayScale * _factor);
}

} // namespace Platform
