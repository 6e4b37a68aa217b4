#pragma once

#include "platform/base/Math.h"

namespace Platform {

// How the device is held. LandscapeLeft has its right edge up, LandscapeRight its left edge.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

// The device's orientation in space, from its gyroscope and accelerometer. Main thread only; a sensor that
// reads on a worker hands its samples over itself. Off until enabled, so that an idle sensor costs no power.
class IAttitudeSensor {
public:
    virtual ~IAttitudeSensor() = default;
    virtual bool Supported() const = 0;
    virtual bool Enabled() const = 0;
    // Ignored when the sensor is not supported.
    virtual void SetEnabled(bool enabled) = 0;
    // The device's rotation against a fixed reference frame; the identity while disabled or unsupported.
    virtual Quat Attitude() const = 0;
    // Gravity in the device's frame, in units of g; zero while disabled or unsupported.
    virtual Vec3 Gravity() const = 0;
    // How the device is held, from the accelerometer, which is read for it also while the sensor is disabled;
    // Portrait without one.
    virtual DeviceOrientation Orientation() const { return DeviceOrientation::Portrait; }
};

// The sensor of a device without one: never supported, never enabled.
class NullAttitudeSensor final : public IAttitudeSensor {
public:
    bool Supported() const override { return false; }
    bool Enabled() const override { return false; }
    void SetEnabled(bool) override {}
    Quat Attitude() const override { return Identity(); }
    Vec3 Gravity() const override { return Vec3(0); }
};

} // namespace Platform
