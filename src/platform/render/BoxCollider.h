#pragma once

#include "platform/render/Collider.h"

namespace Platform {

// A box in the object's own space: its centre (default the origin) and size (default 1, 1, 1).
class BoxCollider : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(Vec3 center, Vec3 size) : _center(center), _size(size) {}

    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { _size = size; }

protected:
    std::optional<RaycastHit> IntersectLocal(const Ray& ray, float maxDistance) const override;

private:
    Vec3 _center{0};
    Vec3 _size{1};
};

} // namespace Platform
