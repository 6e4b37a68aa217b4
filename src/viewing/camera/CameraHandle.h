#pragma once

#include "platform/scene/Component.h"

namespace Vesk::ScreenControl {

// The yaw and pitch of the camera rig, in degrees, applied to its local rotation. The pitch stays within
// minPitch..maxPitch after every operation, so that the view never tips over the poles. Main thread.
class CameraHandle : public Platform::Component {
public:
    static constexpr float maxPitch = 80;
    static constexpr float minPitch = -80;

    float PitchDegrees() const { return pitchDegrees; }
    float YawDegrees() const { return yawDegrees; }

    // Tilts by the drag's pitch change: a positive value lowers the pitch, so the view tilts up.
    void Pitch(float degrees);
    void SetPitch(float degrees);
    void SetYaw(float degrees);
    void Reset();

private:
    void ApplyRotation();

    float pitchDegrees = 0;
    float yawDegrees = 0;
};

} // namespace Vesk::ScreenControl
