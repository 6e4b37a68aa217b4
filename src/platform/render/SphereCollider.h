#pragma once

#include "platform/render/Collider.h"

namespace Platform {

// A sphere in the object's own space: its centre (default the origin) and radius (default 0.5). Under uneven
// scale it becomes an ellipsoid.
class SphereCollider : public Collider {
public:
    SphereCollider() = default;
    SphereCollider(Vec3 center, float radius) : _center(center), _radius(radius) {}

    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

protected:
    std::optional<RaycastHit> IntersectLocal(const Ray& ray, float maxDistance) const override;

private:
    Vec3 _center{0};
    float _radius = 0.5f;
};

} // namespace Platform
