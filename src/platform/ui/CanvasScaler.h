#pragma once

#include "platform/scene/Component.h"

namespace Platform {

// Gives the screen-space canvas on its object its scale factor: the display's scale (pixels per unit, which
// the window reports: 1 on an ordinary desktop screen, 2 or 3 on a phone). The canvas follows each change before its
// next layout. Main thread.
class CanvasScaler : public Component {
public:
    static float DisplayScale() { return _displayScale; }
    // Called by the window layer when the display or its scale changes; at least 0.25.
    static void SetDisplayScale(float pixelsPerUnit);

protected:
    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();

    static inline float _displayScale = 1;
};

} // namespace Platform
