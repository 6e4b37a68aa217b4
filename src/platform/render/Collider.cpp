/*
 * Takes a world ray into the object's space, lets the shape's IntersectLocal find the hit there,
 * and brings the point and normal back to world space.
 */
#include "platform/render/Collider.h"

#include "platform/scene/GameObject.h"

namespace Platform {

std::optional<RaycastHit> Collider::Intersect(const Ray& ray, float maxDistance) {
    const Transform& transform = GetTransform();
    const Mat4 worldToLocal = transform.WorldToLocal();
    // The direction is not normalized again: under a scale of 2 its length becomes 0.5, so
    // distances along it stay world distances.
    const Ray local{Vec3(worldToLocal * Vec4(ray.origin, 1)), Vec3(worldToLocal * Vec4(ray.direction, 0))};
    auto hit = IntersectLocal(local, maxDistance);
    if (!hit) return std::nullopt;
    hit->point = ray.At(hit->distance);
    // Normals follow the inverse transpose, so that they stay perpendicular under uneven scale.
    hit->normal = glm::normalize(Vec3(glm::transpose(worldToLocal) * Vec4(hit->normal, 0)));
    if (glm::dot(hit->normal, ray.direction) > 0) hit->normal = -hit->normal;
    hit->collider = this;
    return hit;
}

int Collider::Layer() const { return Object().Layer(); }

} // namespace Platform
