#pragma once

#include "platform/render/RaycastHit.h"
#include "platform/scene/Component.h"

#include <optional>

namespace Platform {

// A shape that rays can hit, placed by its object's transform, while enabled and active. Physics::Raycast
// asks every one. Main thread.
class Collider : public Component {
public:
    // The nearest hit of a world ray (of unit direction) within maxDistance, or nothing. Both sides of a
    // surface are hit.
    std::optional<RaycastHit> Intersect(const Ray& ray, float maxDistance);

    int Layer() const;

protected:
    // The same in the object's own space: `ray` there has the direction of one world unit, so the distances
    // found are world distances. Returns the hit with point and normal in the object's space.
    virtual std::optional<RaycastHit> IntersectLocal(const Ray& ray, float maxDistance) const = 0;
};

} // namespace Platform
