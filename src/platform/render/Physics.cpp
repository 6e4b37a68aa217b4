/*
 * Casts rays at the current scene's colliders. Raycast takes the first of RaycastAll's sorted
 * hits, so it costs as much as the full query.
 */
#include "platform/render/Physics.h"

#include "platform/render/Collider.h"
#include "platform/scene/Scene.h"

#include <algorithm>

namespace Platform {

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, std::uint32_t layerMask) {
    std::vector<RaycastHit> hits;
    const Scene* scene = Scene::Current();
    // A direction of zero length cannot be normalised.
    if (!scene || glm::length(ray.direction) == 0) return hits;
    const Ray unit{ray.origin, glm::normalize(ray.direction)};
    for (Collider* collider : scene->FindObjectsOfType<Collider>()) {
        const int layer = collider->Layer();
        // The layer's range is tested before the shift, which is undefined for a negative count or
        // one above 31.
        if (!collider->IsActiveAndEnabled() || layer < 0 || layer > 31 || !((layerMask >> layer) & 1u)) continue;
        if (auto hit = collider->Intersect(unit, maxDistance)) hits.push_back(*hit);
    }
    // Hits at equal distances keep the order in which the colliders were found.
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

} // namespace Platform
