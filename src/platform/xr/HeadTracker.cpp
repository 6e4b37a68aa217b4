#include "platform/xr/HeadTracker.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Platform {
namespace {

float Heading(Quat rotation) {
    const Vec3 forward = rotation * Forward;
    return glm::degrees(std::atan2(forward.x, forward.z));
}

} // namespace

void HeadTracker::Start() {
    if (_started) return;
    _started = true;
    IAttitudeSensor& sensor = _input.AttitudeSensor();
    _sensorWasEnabled = sensor.Enabled();
    _lastMouse.reset();
    sensor.SetEnabled(true);
}

void HeadTracker::Stop() {
    if (!_started) return;
    _started = false;
    _input.AttitudeSensor().SetEnabled(_sensorWasEnabled);
}

Quat HeadTracker::FromAttitude(Quat attitude, PhoneTop top) {
    // The head's axes (right, up, forward) in the device's frame: the screen faces the wearer, so forward
    // leaves through the phone's back.
    const float side = top == PhoneTop::Left ? 1.0f : -1.0f;
    const glm::mat3 headToDevice(Vec3(0, -side, 0), Vec3(side, 0, 0), Vec3(0, 0, -1));
    // The sensor's world (z up, y the heading) in the scene's (y up, z forward).
    const glm::mat3 worldToScene(Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, 1, 0));
    return glm::normalize(glm::quat_cast(worldToScene * glm::mat3_cast(attitude) * headToDevice));
}

void HeadTracker::Update(PhoneTop top) {
    IAttitudeSensor& sensor = _input.AttitudeSensor();
    if (sensor.Supported()) {
        _raw = FromAttitude(sensor.Attitude(), top);
        return;
    }
    // Measured from where this tracker last saw the pointer, so that its first report (from wherever it entered
    // the window) and moves made before tracking started do not swing the head.
    if (!_input.MousePresent()) return;
    const Vec2 position = _input.MousePosition();
    const Vec2 delta = _lastMouse ? position - *_lastMouse : Vec2(0);
    _lastMouse = position;
    _mouseYaw = Wrap180(_mouseYaw + delta.x * MouseDegreesPerPixel);
    _mousePitch = std::clamp(_mousePitch - delta.y * MouseDegreesPerPixel, -MousePitchLimit, MousePitchLimit);
    _raw = FromEuler({_mousePitch, _mouseYaw, 0});
}

Quat HeadTracker::Rotation() const { return FromEuler({0, -_recenterYaw, 0}) * _raw; }

void HeadTracker::Recenter() { _recenterYaw = Heading(_raw); }

} // namespace Platform
