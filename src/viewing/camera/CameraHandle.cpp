/*
 * Stores the angles first, then rewrites the whole local rotation from them, with the roll at 0.
 */
#include "viewing/camera/CameraHandle.h"

#include "platform/scene/Transform.h"

#include <algorithm>

namespace Vesk::ScreenControl {

void CameraHandle::Pitch(float degrees) { SetPitch(pitchDegrees - degrees); }

void CameraHandle::SetPitch(float degrees) {
    // At a pitch of 75, Pitch(-10) asks for 85 and gets 80.
    pitchDegrees = std::clamp(degrees, minPitch, maxPitch);
    ApplyRotation();
}

void CameraHandle::SetYaw(float degrees) {
    // Kept as given, neither clamped nor wrapped: 370 stays 370.
    yawDegrees = degrees;
    ApplyRotation();
}

void CameraHandle::Reset() {
    pitchDegrees = yawDegrees = 0;
    ApplyRotation();
}

void CameraHandle::ApplyRotation() { GetTransform().SetLocalEulerAngles({pitchDegrees, yawDegrees, 0}); }

} // namespace Vesk::ScreenControl
