#include "platform/input/AttitudeFusion.h"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

// An accelerometer reading this far from 1 g is mostly the user's own motion, and says little about the tilt.
constexpr float GravityTolerance = 0.25f;
constexpr float Tiny = 1e-6f;

} // namespace

Quat AttitudeFusion::FromAcceleration(Vec3 acceleration) {
    if (glm::length(acceleration) < Tiny) return Identity();
    const Vec3 up = glm::normalize(acceleration);
    // The heading is taken from the back of the device, or from its top edge when the back faces up or down.
    Vec3 heading = Vec3(0, 0, -1) - up * glm::dot(Vec3(0, 0, -1), up);
    if (glm::length(heading) < 0.1f) heading = Vec3(0, 1, 0) - up * glm::dot(Vec3(0, 1, 0), up);
    heading = glm::normalize(heading);
    const Vec3 east = glm::cross(heading, up);
    // The world's axes seen from the device are the rows of the device-to-world rotation.
    return glm::normalize(glm::quat_cast(glm::transpose(glm::mat3(east, heading, up))));
}

void AttitudeFusion::Update(Vec3 acceleration, Vec3 angularVelocity, float seconds) {
    if (glm::length(acceleration) > Tiny) _gravity = -acceleration / StandardGravity;
    if (!_started) {
        _attitude = FromAcceleration(acceleration);
        _started = true;
        return;
    }
    seconds = std::max(seconds, 0.0f);
    const float rate = glm::length(angularVelocity);
    if (rate > Tiny) _attitude = glm::normalize(_attitude * glm::angleAxis(rate * seconds, angularVelocity / rate));
    CorrectTilt(acceleration, seconds);
}

void AttitudeFusion::CorrectTilt(Vec3 acceleration, float seconds) {
    const float magnitude = glm::length(acceleration);
    if (std::abs(magnitude / StandardGravity - 1) > GravityTolerance) return;
    const Vec3 measured = acceleration / magnitude;
    const Vec3 predicted = glm::inverse(_attitude) * Vec3(0, 0, 1);
    const Vec3 axis = glm::cross(predicted, measured);
    const float sine = glm::length(axis);
    if (sine < Tiny) return;
    const float angle = std::atan2(sine, glm::dot(predicted, measured));
    const float share = std::min(1.0f, seconds / TiltTimeConstant);
    // Turning the device's idea of up towards the measured one turns the attitude the other way.
    _attitude = glm::normalize(_attitude * glm::angleAxis(-angle * share, axis / sine));
}

} // namespace Platform
