/*
 * Holds a mesh and a shared material, and copies the material when GetMaterial first needs an
 * instance. Both setters ask for a redraw.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/Redraw.h"
#include "platform/scene/GameObject.h"

namespace Platform {

MeshRenderer::MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material)
    : _mesh(std::move(mesh)), _sharedMaterial(std::move(material)) {}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh) {
    _mesh = std::move(mesh);
    RequestSceneRedraw();
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _sharedMaterial = std::move(material);
    _instance.reset();
    RequestSceneRedraw();
}

const std::shared_ptr<Material>& MeshRenderer::GetMaterial() {
    // From here on, changes to the shared material no longer reach what this renderer draws.
    if (!_instance && _sharedMaterial) _instance = std::make_shared<Material>(*_sharedMaterial);
    return _instance;
}

int MeshRenderer::Layer() const { return Object().Layer(); }

} // namespace Platform
