/*
 * Converts between Euler angles, quaternions and look directions, and folds angles into a fixed
 * range.
 */
#include "platform/base/Math.h"

#include <glm/gtx/euler_angles.hpp>

#include <cmath>

namespace Platform {

Quat FromEuler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, Up) * glm::angleAxis(r.x, Right) * glm::angleAxis(r.z, Forward);
}

Vec3 ToEuler(Quat rotation) {
    // R = Ry(yaw) * Rx(pitch) * Rz(roll); glm's YXZ extraction matches that order.
    float yaw = 0, pitch = 0, roll = 0;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(rotation)), yaw, pitch, roll);
    return {Repeat360(glm::degrees(pitch)), Repeat360(glm::degrees(yaw)), Repeat360(glm::degrees(roll))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const float length = glm::length(forward);
    // Negated so that a NaN length also gives the identity.
    if (!(length > 1e-6f)) return Identity();
    const Vec3 f = forward / length;
    Vec3 u = glm::length(up) > 1e-6f ? glm::normalize(up) : Up;
    // With f nearly parallel to u the cross product below would be close to zero and could not be
    // normalized. Looking straight up, f.z is 0, so Forward takes over.
    if (std::abs(glm::dot(f, u)) > 0.9999f) u = std::abs(f.z) < 0.9f ? Forward : Right;
    const Vec3 r = glm::normalize(glm::cross(u, f));
    const Vec3 trueUp = glm::cross(f, r);
    return glm::normalize(glm::quat_cast(glm::mat3(r, trueUp, f)));
}

float Repeat360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // A tiny negative angle such as -0.000001 rounds to exactly 360 after the addition, which the
    // range excludes.
    return d >= 360.0f ? 0.0f : d;
}

float Wrap180(float degrees) {
    float d = Repeat360(degrees);
    // 270 becomes -90, while -180 first becomes 180 and stays so.
    return d > 180.0f ? d - 360.0f : d;
}

} // namespace Platform
