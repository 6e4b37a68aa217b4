#include "platform/render/BoxCollider.h"

#include "platform/render/Bounds.h"

namespace Platform {

std::optional<RaycastHit> BoxCollider::IntersectLocal(const Ray& ray, float maxDistance) const {
    const Bounds box{_center - _size * 0.5f, _center + _size * 0.5f};
    const auto distance = box.Intersect(ray);
    if (!distance || *distance > maxDistance) return std::nullopt;
    RaycastHit hit;
    hit.distance = *distance;
    // The face hit is the one whose plane the point lies on most nearly, relative to the box's size.
    const Vec3 offset = (ray.At(*distance) - _center) / glm::max(_size * 0.5f, Vec3(1e-6f));
    const Vec3 magnitude = glm::abs(offset);
    const int axis =
        magnitude.x >= magnitude.y && magnitude.x >= magnitude.z ? 0 : (magnitude.y >= magnitude.z ? 1 : 2);
    hit.normal[axis] = offset[axis] >= 0 ? 1.0f : -1.0f;
    return hit;
}

} // namespace Platform
