/*
 * Holds the yaw and pitch as plain angles and rebuilds the whole local rotation from them after a
 * change, so roll stays 0 and repeated turning adds no drift.
 */
#include "viewing/camera/DisplayHandle.h"

#include "platform/scene/Transform.h"

void DisplayHandle::Yaw(float deltaDegrees) {
    yawDegrees += deltaDegrees;
    ApplyRotation();
}

void DisplayHandle::SetYaw(float degrees) {
    yawDegrees = degrees;
    ApplyRotation();
}

void DisplayHandle::SetPitch(float degrees) {
    pitchDegrees = degrees;
    ApplyRotation();
}

void DisplayHandle::Reset() {
    pitchDegrees = yawDegrees = 0;
    ApplyRotation();
}

void DisplayHandle::ApplyRotation() { GetTransform().SetLocalEulerAngles({pitchDegrees, yawDegrees, 0}); }
