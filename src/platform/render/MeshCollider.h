#pragma once

#include "platform/render/Collider.h"
#include "platform/render/Mesh.h"

#include <memory>

namespace Platform {

// The triangles of a shared mesh as a collision shape. It reads the mesh at every query, so it follows a mesh
// rebuilt in place; an inconsistent mesh is never hit.
class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<Mesh> mesh) : _mesh(std::move(mesh)) {}

    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

protected:
    std::optional<RaycastHit> IntersectLocal(const Ray& ray, float maxDistance) const override;

private:
    std::shared_ptr<Mesh> _mesh;
};

} // namespace Platform
