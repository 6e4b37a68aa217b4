#include "platform/linux/IioAttitudeSensor.h"

#include "platform/base/Log.h"

#include <array>
#include <chrono>
#include <cmath>

namespace Platform {

std::unique_ptr<IioAttitudeSensor> IioAttitudeSensor::Open(const std::filesystem::path& devicesFolder,
                                                           SensorSampling sampling) {
    auto accelerometer = IioChannel::Find(devicesFolder, "accel");
    auto gyroscope = IioChannel::Find(devicesFolder, "anglvel");
    if (!accelerometer && !gyroscope) return nullptr;
    Log::Info("[IioAttitudeSensor] accelerometer {}, gyroscope {}",
              accelerometer ? accelerometer->Folder().string() : "none",
              gyroscope ? gyroscope->Folder().string() : "none");
    std::unique_ptr<IioAttitudeSensor> sensor(new IioAttitudeSensor(std::move(accelerometer), std::move(gyroscope)));
    if (sampling == SensorSampling::OwnThread) sensor->_worker = std::thread([raw = sensor.get()] { raw->Run(); });
    return sensor;
}

IioAttitudeSensor::IioAttitudeSensor(std::optional<IioChannel> accelerometer, std::optional<IioChannel> gyroscope)
    : _accelerometer(std::move(accelerometer)), _gyroscope(std::move(gyroscope)) {}

IioAttitudeSensor::~IioAttitudeSensor() {
    {
        std::lock_guard lock(_lock);
        _stopping = true;
    }
    _changed.notify_all();
    if (_worker.joinable()) _worker.join();
}

bool IioAttitudeSensor::Enabled() const {
    std::lock_guard lock(_lock);
    return _enabled;
}

void IioAttitudeSensor::SetEnabled(bool enabled) {
    if (!Supported()) return;
    {
        std::lock_guard lock(_lock);
        if (_enabled == enabled) return;
        _enabled = enabled;
        // Each time it is switched on the heading starts again from where the device points. The tilt is taken
        // from the last reading at once, so that the first frame does not look at the floor.
        _fusion.Reset();
        if (_enabled && _lastAcceleration) _fusion.Update(*_lastAcceleration, Vec3(0), 0);
    }
    _changed.notify_all();
}

Quat IioAttitudeSensor::Attitude() const {
    std::lock_guard lock(_lock);
    return _enabled && _fusion.Started() ? _fusion.Attitude() : Identity();
}

Vec3 IioAttitudeSensor::Gravity() const {
    std::lock_guard lock(_lock);
    return _enabled && _fusion.Started() ? _fusion.Gravity() : Vec3(0);
}

DeviceOrientation IioAttitudeSensor::Orientation() const {
    std::lock_guard lock(_lock);
    return _orientation;
}

void IioAttitudeSensor::Sample(float elapsedSeconds) {
    // The files are read outside the lock: a slow driver must not hold up the main thread.
    const std::optional<Vec3> acceleration = _accelerometer ? _accelerometer->Read() : std::nullopt;
    bool enabled = false;
    {
        std::lock_guard lock(_lock);
        enabled = _enabled;
        if (acceleration) {
            _lastAcceleration = acceleration;
            _orientation = OrientationFor(-*acceleration / AttitudeFusion::StandardGravity, _orientation);
        }
    }
    if (!enabled) return;
    const std::optional<Vec3> rates = _gyroscope ? _gyroscope->Read() : std::nullopt;
    if (!rates) return;
    std::lock_guard lock(_lock);
    if (!_enabled) return;
    // Without an accelerometer the attitude starts level and follows the gyroscope alone.
    _fusion.Update(acceleration.value_or(Vec3(0, 0, AttitudeFusion::StandardGravity)), *rates, elapsedSeconds);
}

DeviceOrientation IioAttitudeSensor::OrientationFor(Vec3 gravity, DeviceOrientation current) {
    struct Direction {
        int axis;
        float sign;
        DeviceOrientation orientation;
    };
    // Gravity pulls towards the edge that is down: the bottom edge held upright, the back lying screen up.
    static constexpr std::array<Direction, 6> Directions{{
        {1, -1, DeviceOrientation::Portrait},
        {1, 1, DeviceOrientation::PortraitUpsideDown},
        {0, -1, DeviceOrientation::LandscapeLeft},
        {0, 1, DeviceOrientation::LandscapeRight},
        {2, -1, DeviceOrientation::FaceUp},
        {2, 1, DeviceOrientation::FaceDown},
    }};
    if (glm::length(gravity) < 0.5f) return current; // falling, or no reading
    const Vec3 unit = glm::normalize(gravity);
    for (const auto& direction : Directions)
        if (unit[direction.axis] * direction.sign > OrientationThreshold) return direction.orientation;
    return current;
}

void IioAttitudeSensor::Run() {
    using Clock = std::chrono::steady_clock;
    auto previous = Clock::now();
    std::unique_lock lock(_lock);
    while (!_stopping) {
        const double period = _enabled ? SamplePeriod : IdlePeriod;
        const bool wasEnabled = _enabled;
        // Woken early when switched on or off, so that the gyroscope starts at once.
        _changed.wait_for(lock, std::chrono::duration<double>(period),
                          [&] { return _stopping || _enabled != wasEnabled; });
        if (_stopping) break;
        lock.unlock();
        const auto now = Clock::now();
        Sample(std::chrono::duration<float>(now - previous).count());
        previous = now;
        lock.lock();
    }
}

} // namespace Platform
