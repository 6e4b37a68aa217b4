#pragma once

// Scene geometry: a left-handed frame with x to the right, y up and z forward (a camera looks along +z).
// Angles are in degrees. A rotation (pitch, yaw, roll) applies roll about z, then pitch about x, then yaw
// about y; a positive pitch tilts the view down, a positive yaw turns it right.

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};

inline Quat Identity() { return Quat(1, 0, 0, 0); }

// The rotation of Euler angles in degrees, (pitch about x, yaw about y, roll about z).
Quat FromEuler(Vec3 degrees);
// The Euler angles in degrees of a rotation, each in [0, 360), as FromEuler takes them.
Vec3 ToEuler(Quat rotation);

// The rotation that turns +z to `forward` and +y as near to `up` as it can. A zero forward gives the identity;
// a forward along `up` keeps the result well defined by choosing another up.
Quat LookRotation(Vec3 forward, Vec3 up = Up);

// An angle in degrees brought into [0, 360).
float Repeat360(float degrees);
// An angle in degrees brought into (-180, 180].
float Wrap180(float degrees);

struct Ray {
    Vec3 origin;
    Vec3 direction; // unit length

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    bool Contains(Vec2 point) const {
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

} // namespace Platform
