#pragma once

#include "platform/scene/Component.h"

// The yaw and pitch of the display object (the sphere, half-sphere or screen the medium is drawn on), in degrees,
// applied to its local rotation. Neither angle is limited: the yaw grows past 360 as the user keeps turning.
// Main thread.
class DisplayHandle : public Platform::Component {
public:
    float PitchDegrees() const { return pitchDegrees; }
    float YawDegrees() const { return yawDegrees; }

    void Yaw(float deltaDegrees);
    void SetYaw(float degrees);
    void SetPitch(float degrees);
    void Reset();

protected:
    void OnEnable() override { ApplyRotation(); }

private:
    void ApplyRotation();

    float pitchDegrees = 0;
    float yawDegrees = 0;
};
