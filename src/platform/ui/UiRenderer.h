#pragma once

#include "platform/render/RenderOverlay.h"
#include "platform/render/SceneRenderer.h"

#include <memory>

namespace Platform {

class TextAtlas;

// Draws every active canvas as part of the scene renderer's frame, which it joins as an overlay: before each
// frame it refreshes the canvases (layout when something changed) and rebuilds the vertices of those whose
// graphics changed, asking for a redraw only then; world-space canvases draw after the meshes of each camera
// that sees their layer, depth-tested against them; screen-space ones draw after every camera, in sorting
// order. Each canvas draws in as few calls as its textures allow (shapes and texts share one).
//
// The app builds it beside the scene renderer, with the GL context current, and must destroy it first:
//
//     SceneRenderer renderer(scene);
//     UiRenderer ui(scene, renderer);
//
// Main thread.
class UiRenderer final : public IRenderOverlay {
public:
    UiRenderer(Scene& scene, SceneRenderer& renderer);
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;
    ~UiRenderer() override;

    void Prepare(int width, int height) override;
    void DrawAfterCamera(const Camera& camera) override;
    // Its panels in the scene test depth.
    bool TestsDepth(const Camera& camera) const override;
    void DrawOverCameras(int width, int height) override;

    TextAtlas& Atlas();

private:
    class Impl;
    SceneRenderer& _renderer;
    std::unique_ptr<Impl> _impl;
};

} // namespace Platform
