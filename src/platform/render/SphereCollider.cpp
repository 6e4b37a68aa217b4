#include "platform/render/SphereCollider.h"

namespace Platform {

std::optional<RaycastHit> SphereCollider::IntersectLocal(const Ray& ray, float maxDistance) const {
    // |origin + t·direction − centre|² = radius², solved for the smallest t that is not behind the origin.
    const Vec3 offset = ray.origin - _center;
    const float a = glm::dot(ray.direction, ray.direction);
    const float b = 2 * glm::dot(offset, ray.direction);
    const float c = glm::dot(offset, offset) - _radius * _radius;
    const float discriminant = b * b - 4 * a * c;
    if (a == 0 || discriminant < 0) return std::nullopt;
    const float root = std::sqrt(discriminant);
    float distance = (-b - root) / (2 * a);
    if (distance < 0) distance = (-b + root) / (2 * a);
    if (distance < 0 || distance > maxDistance) return std::nullopt;
    RaycastHit hit;
    hit.distance = distance;
    hit.normal = ray.At(distance) - _center;
    return hit;
}

} // namespace Platform
