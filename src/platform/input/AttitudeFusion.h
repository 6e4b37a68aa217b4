#pragma once

#include "platform/base/Math.h"

namespace Platform {

// Fuses gyroscope rates with the accelerometer into the device's attitude: the rates are integrated, and the tilt
// is drawn slowly towards the accelerometer's gravity, which takes out the gyroscope's drift. There is no compass,
// so the heading is relative: the first sample makes the direction out of the device's back (or its top edge,
// when it lies flat) the reference heading.
//
// Frames: the device's is right-handed, x to the right edge, y to the top edge, z out of the screen. The attitude
// turns device vectors into a right-handed world frame with z up and y along the reference heading; it is the
// identity for a device lying flat, screen up, top edge along the heading. Not thread-safe: the owner locks.
class AttitudeFusion {
public:
    // Seconds over which the tilt follows the accelerometer.
    static constexpr float TiltTimeConstant = 0.5f;
    static constexpr float StandardGravity = 9.80665f; // m/s²

    // `acceleration` in m/s² as an accelerometer reports it (at rest it points up: +z lying flat screen up);
    // `angularVelocity` in radians a second, anticlockwise positive about each device axis; `seconds` since the
    // previous sample. The first sample after a reset sets the attitude from the accelerometer alone.
    void Update(Vec3 acceleration, Vec3 angularVelocity, float seconds);
    void Reset() { _started = false; }

    bool Started() const { return _started; }
    Quat Attitude() const { return _attitude; }
    // The direction of gravity in the device's frame, in units of g, from the last sample.
    Vec3 Gravity() const { return _gravity; }

    // The attitude of a device at rest with this acceleration, heading as the first sample takes it.
    static Quat FromAcceleration(Vec3 acceleration);

private:
    void CorrectTilt(Vec3 acceleration, float seconds);

    bool _started = false;
    Quat _attitude = Identity();
    Vec3 _gravity{0};
};

} // namespace Platform
