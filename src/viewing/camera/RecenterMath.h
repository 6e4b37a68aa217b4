#pragma once

#include "platform/base/Math.h"

// Splits a viewing direction into a horizontal heading and a pitch, for recentering. Angles in degrees.
class RecenterMath {
public:
    // Within this many degrees of the horizon a VR recenter keeps the rig level.
    static constexpr float PitchThresholdDegrees = 30;

    // The yaw, 0 to 360, of the direction's horizontal part; 0 when it has none (looking straight up or down).
    static float Heading(Platform::Vec3 direction);

    // All three results start at 0. In VR mode the display yaw takes the heading and the display pitch the
    // pitch (positive looking up) beyond the threshold; otherwise only the camera yaw takes the heading.
    static void Compute(Platform::Vec3 cameraForward, bool isVrMode, float& displayYaw, float& displayPitch,
                        float& cameraYaw);
};
