#pragma once

#include "platform/render/Material.h"
#include "platform/render/RenderOverlay.h"
#include "platform/scene/Scene.h"

#include <memory>

namespace Platform {

// Draws the scene into the default framebuffer: every enabled camera in depth order,
// each with the enabled mesh renderers its culling mask takes, opaque and in the order they were made. A frame draws
// only when something visible changed (Scene::RequestRedraw, which transforms, activation, components and the render
// objects' setters call) or the framebuffer was resized; otherwise the previous picture stays and no buffers need
// swapping.
//
// The window layer builds one after making its GL context (ES 3.0, with a depth buffer) current, and in the
// scene's Draw phase tells it the drawable size in pixels and swaps buffers only when DrawIfChanged drew:
//
//     renderer.SetFramebufferSize(width, height);
//     if (renderer.DrawIfChanged()) SwapBuffers();
//
// Overlays (the UI) draw after each camera and after all of them; see IRenderOverlay.
//
// It may be destroyed before the scene, and must be destroyed before its context, as must every texture, mesh
// and shader drawn in it. Main thread, with the context current.
class SceneRenderer {
public:
    explicit SceneRenderer(Scene& scene);
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;
    ~SceneRenderer();

    // In pixels. A size of zero (a minimised window) draws nothing.
    void SetFramebufferSize(int width, int height);

    // Draws if something changed and says whether it did. Called in the Draw phase.
    bool DrawIfChanged();

    // Drawing that follows the meshes (see IRenderOverlay), called in the order added. Not owned: an overlay
    // removes itself before it goes.
    void AddOverlay(IRenderOverlay& overlay);
    void RemoveOverlay(IRenderOverlay& overlay);

    // The first draw of a program makes a software renderer compile its code, for the render state and the
    // formats of the textures it samples, on the thread that draws: a fifth of a second for a panorama. This
    // draws `material`, as it stands, once on the background graphics' compiling context, beside the main
    // thread's work; the driver keeps the code in its shader cache on disk, for every context. The first frame
    // that draws the same variant of the program waits for that draw, a second at most, rather than compile it
    // a second time. Nothing without a background context. Main thread.
    static void WarmUp(const Material& material);

private:
    class Frame;
    std::unique_ptr<Frame> _frame;
};

} // namespace Platform
