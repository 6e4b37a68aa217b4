#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

#include <memory>

namespace Platform {

// Draws a mesh with a material at its object's placement, for the cameras whose culling mask holds its
// object's layer, while enabled and active. Without a mesh or a material it draws nothing. Main thread.
class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material);

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

    // The material as assigned, shared with whoever else uses it. Assigning one drops the renderer's own
    // instance, so the next GetMaterial copies the new one.
    const std::shared_ptr<Material>& SharedMaterial() const { return _sharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // The renderer's own instance: a copy of the shared material made on the first call after it was
    // assigned, so that changes to it alter no other renderer. Null without a shared material.
    const std::shared_ptr<Material>& GetMaterial();
    // What it draws with: its instance when one was made, else the shared material.
    const std::shared_ptr<Material>& DrawnMaterial() const { return _instance ? _instance : _sharedMaterial; }

    int Layer() const;

private:
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _sharedMaterial;
    std::shared_ptr<Material> _instance;
};

} // namespace Platform
