/*
 * Tests a ray against the triangles of the shared mesh and keeps the nearest hit. IntersectLocal
 * first turns away a mesh whose bounds the ray misses or enters beyond the limit, then scans the
 * triangles one by one. It fills in the distance, normal, texture coordinates and triangle index,
 * and leaves the hit's point and collider at their defaults.
 */
#include "platform/render/MeshCollider.h"

namespace Platform {
namespace {

struct TriangleHit {
    float distance;
    float u, v; // barycentric weights of the second and third corners
};

// Ray and triangle by barycentric solving; both faces count.
std::optional<TriangleHit> IntersectTriangle(const Ray& ray, Vec3 a, Vec3 b, Vec3 c) {
    constexpr float Parallel = 1e-12f;
    const Vec3 edge1 = b - a, edge2 = c - a;
    const Vec3 p = glm::cross(ray.direction, edge2);
    const float determinant = glm::dot(edge1, p);
    // Near zero, the ray runs parallel to the triangle's plane or the triangle has no area, and
    // the division below would blow up.
    if (std::abs(determinant) < Parallel) return std::nullopt;
    const float inverse = 1 / determinant;
    const Vec3 s = ray.origin - a;
    const float u = glm::dot(s, p) * inverse;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 q = glm::cross(s, edge1);
    const float v = glm::dot(ray.direction, q) * inverse;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float distance = glm::dot(edge2, q) * inverse;
    if (distance < 0) return std::nullopt;
    return TriangleHit{distance, u, v};
}

} // namespace

std::optional<RaycastHit> MeshCollider::IntersectLocal(const Ray& ray, float maxDistance) const {
    // The scan indexes positions without a range check, so it relies on Consistent having passed.
    if (!_mesh || !_mesh->Consistent()) return std::nullopt;
    const auto entry = _mesh->GetBounds().Intersect(ray);
    if (!entry || *entry > maxDistance) return std::nullopt;
    const auto& positions = _mesh->Positions();
    const auto& uvs = _mesh->Uvs();
    const auto& indices = _mesh->Triangles();
    std::optional<RaycastHit> nearest;
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        const std::uint32_t i0 = indices[first], i1 = indices[first + 1], i2 = indices[first + 2];
        const auto hit = IntersectTriangle(ray, positions[i0], positions[i1], positions[i2]);
        // Of two triangles hit at the same distance, the earlier one in the index list stays.
        if (!hit || hit->distance > maxDistance || (nearest && hit->distance >= nearest->distance)) continue;
        RaycastHit result;
        result.distance = hit->distance;
        // Its direction follows the order of the corners and its length is twice the triangle's
        // area.
        result.normal = glm::cross(positions[i1] - positions[i0], positions[i2] - positions[i0]);
        if (!uvs.empty())
            result.textureCoordinate = uvs[i0] * (1 - hit->u - hit->v) + uvs[i1] * hit->u + uvs[i2] * hit->v;
        result.triangleIndex = static_cast<int>(first / 3);
        nearest = result;
    }
    return nearest;
}

} // namespace Platform
