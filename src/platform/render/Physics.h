#pragma once

#include "platform/render/RaycastHit.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace Platform {

// Ray queries against the enabled colliders of the current scene. The ray's direction need not be of unit
// length; distances are in world units along it. Main thread.
class Physics {
public:
    static constexpr std::uint32_t AllLayers = ~std::uint32_t{0};
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    // The nearest hit within maxDistance on a collider whose object's layer is in the mask (bit n, layer n).
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Unlimited,
                                             std::uint32_t layerMask = AllLayers);
    // Every collider's nearest hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Unlimited,
                                              std::uint32_t layerMask = AllLayers);
};

} // namespace Platform
