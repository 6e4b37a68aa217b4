#pragma once

#include "platform/input/AttitudeFusion.h"
#include "platform/input/AttitudeSensor.h"
#include "platform/linux/IioChannel.h"

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace Platform {

// Whether the sensor reads on a thread of its own, or only when its owner calls Sample.
enum class SensorSampling { OwnThread, ByCaller };

// The attitude of a Linux device from its industrial-I/O accelerometer and gyroscope in sysfs, fused on a worker
// thread (AttitudeFusion); the main thread reads the latest result. The gyroscope is read, at SamplePeriod, only
// while enabled; the accelerometer is also read, at IdlePeriod, while disabled, for the device orientation.
// Supported when there is a gyroscope. The attitude follows AttitudeFusion's frames. Methods other than Sample
// are for the main thread.
class IioAttitudeSensor final : public IAttitudeSensor {
public:
    static constexpr const char* DevicesFolder = "/sys/bus/iio/devices";
    static constexpr double SamplePeriod = 0.01; // seconds
    static constexpr double IdlePeriod = 0.2;    // seconds
    // How far (in g) gravity must lie along a device axis before the orientation changes to it: about 37° of
    // tilt, so that a device held between two orientations does not flicker between them.
    static constexpr float OrientationThreshold = 0.8f;

    // None when the folder holds neither an accelerometer nor a gyroscope.
    static std::unique_ptr<IioAttitudeSensor> Open(const std::filesystem::path& devicesFolder = DevicesFolder,
                                                   SensorSampling sampling = SensorSampling::OwnThread);
    ~IioAttitudeSensor() override;
    IioAttitudeSensor(const IioAttitudeSensor&) = delete;
    IioAttitudeSensor& operator=(const IioAttitudeSensor&) = delete;

    bool Supported() const override { return _gyroscope.has_value(); }
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    Quat Attitude() const override;
    Vec3 Gravity() const override;
    DeviceOrientation Orientation() const override;

    // Reads the sensors once and fuses what they say over the seconds since the previous reading. The worker
    // calls it; with SensorSampling::ByCaller the owner does. Any thread.
    void Sample(float elapsedSeconds);

    // The orientation for a direction of gravity in the device's frame; `current` while none stands out.
    static DeviceOrientation OrientationFor(Vec3 gravity, DeviceOrientation current);

private:
    IioAttitudeSensor(std::optional<IioChannel> accelerometer, std::optional<IioChannel> gyroscope);
    void Run();

    const std::optional<IioChannel> _accelerometer;
    const std::optional<IioChannel> _gyroscope;

    mutable std::mutex _lock; // guards the fields below
    std::condition_variable _changed;
    bool _enabled = false;
    bool _stopping = false;
    AttitudeFusion _fusion;
    // The accelerometer's latest reading, also from the idle readings, to start the attitude from at once.
    std::optional<Vec3> _lastAcceleration;
    DeviceOrientation _orientation = DeviceOrientation::Portrait;

    std::thread _worker; // last: it starts once the fields above exist
};

} // namespace Platform
