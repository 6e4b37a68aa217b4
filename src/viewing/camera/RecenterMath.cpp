/*
 * Heading drops the vertical part of a direction and measures the rest clockwise from +z, so +x
 * gives 90 and -x gives 270; Compute assigns that heading by mode.
 */
#include "viewing/camera/RecenterMath.h"

#include <algorithm>
#include <cmath>

float RecenterMath::Heading(Platform::Vec3 direction) {
    Platform::Vec3 horizontal = direction - Platform::Up * glm::dot(direction, Platform::Up);
    const float length = glm::length(horizontal);
    horizontal = length > 0.00001f ? horizontal / length : Platform::Vec3(0);
    if (horizontal == Platform::Vec3(0)) return 0;
    return Platform::Repeat360(glm::degrees(std::atan2(horizontal.x, horizontal.z)));
}

void RecenterMath::Compute(Platform::Vec3 cameraForward, bool isVrMode, float& displayYaw, float& displayPitch,
                           float& cameraYaw) {
    displayYaw = displayPitch = cameraYaw = 0;
    // Rounding can push a unit vector's y just past 1, where asin would return NaN.
    const float pitch = glm::degrees(std::asin(std::clamp(cameraForward.y, -1.0f, 1.0f)));
    const float yaw = Heading(cameraForward);
    if (isVrMode) {
        displayYaw = yaw;
        // Beyond the threshold the whole pitch is kept, not the excess: 30 gives 0, 31 gives 31.
        displayPitch = std::abs(pitch) <= PitchThresholdDegrees ? 0 : pitch;
    } else {
        cameraYaw = yaw;
    }
}
