#pragma once

#include "platform/base/Math.h"

namespace Platform {

class Collider;

// Where a ray meets a collider, in world space.
struct RaycastHit {
    Vec3 point{0};
    Vec3 normal{0};               // unit length, facing the ray's origin
    float distance = 0;           // along the ray, in world units
    Collider* collider = nullptr; // not owned; valid for the current call on the main thread
    Vec2 textureCoordinate{0};    // mesh hits: the mesh's coordinates interpolated at the point
    int triangleIndex = -1;       // mesh hits: the index of the triangle (its first index / 3)
};

} // namespace Platform
