#pragma once

#include "platform/base/Event.h"
#include "platform/render/RenderOverlay.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Texture.h"
#include "platform/xr/ViewerLayout.h"

#include <functional>
#include <memory>
#include <optional>

namespace Platform {

// The last step of a frame in a viewer. The eye cameras have drawn their pictures side by side; this copies the
// framebuffer and draws it back through the distortion mesh, so that the lenses straighten it, then draws the
// divider and the corner buttons over it. While a scan shows the camera's picture, that picture fills the
// screen instead, undistorted, with the close button to cancel.
//
// Joins the renderer's overlays while active. `beforeDraw` is raised in every frame's drawing step before the
// renderer decides whether to draw, the latest moment at which head tracking can still move the cameras.
// Main thread, with the renderer's GL context current; it must go before the renderer.
class LensCompositor final : public IRenderOverlay {
public:
    explicit LensCompositor(SceneRenderer& renderer);
    ~LensCompositor() override;
    LensCompositor(const LensCompositor&) = delete;
    LensCompositor& operator=(const LensCompositor&) = delete;

    void SetActive(bool active);
    bool Active() const { return _active; }
    void SetLayout(std::shared_ptr<const ViewerLayout> layout);
    // The camera's picture to show in place of the eyes; null goes back to the eyes.
    void SetPreview(std::shared_ptr<Texture> preview);

    Event<int, int> beforeDraw; // the framebuffer's width and height in pixels

    void Prepare(int width, int height) override;
    void DrawAfterCamera(const Camera&) override {}
    bool TestsDepth(const Camera&) const override { return false; }
    void DrawOverCameras(int width, int height) override;

private:
    class Gpu;
    SceneRenderer& _renderer;
    std::unique_ptr<Gpu> _gpu;
    std::shared_ptr<const ViewerLayout> _layout;
    std::shared_ptr<Texture> _preview;
    bool _active = false;
    bool _meshChanged = true;
};

} // namespace Platform
