#pragma once

#include <algorithm>
#include <cmath>

namespace Vesk::Models {

// The field of view of the phone-mode camera, in degrees, applied to the camera each frame. Emits nothing.
class CameraModel {
public:
    static constexpr float FovDefault = 90;
    static constexpr float FovMin = 25;
    static constexpr float FovMax = 120;

    float FovCurrent = FovDefault;

    // Limited to FovMin to FovMax; an undefined value leaves the field of view as it is.
    void SetFOV(float fov) {
        if (!std::isnan(fov)) FovCurrent = std::clamp(fov, FovMin, FovMax);
    }
};

} // namespace Vesk::Models
