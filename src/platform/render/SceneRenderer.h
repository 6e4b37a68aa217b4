#pragma once

#include "platform/scene/Scene.h"

#include <memory>

namespace Platform {

// Draws the scene into the default framebuffer in the scene's Draw phase: every enabled camera in depth order,
// each with the enabled mesh renderers its culling mask takes. A frame draws only when something visible
// changed (Scene::RequestRedraw, which transforms, activation, components and the render objects' setters
// call) or the framebuffer was resized; otherwise the previous picture stays and no buffers need swapping.
//
// The window layer builds one after making its GL context (ES 3.0, with a depth buffer) current, tells it the drawable
// size in pixels, and after each Scene::Tick swaps buffers only when TakeFrameDrawn says so:
//
//     SceneRenderer renderer(scene);
//     renderer.SetFramebufferSize(width, height);   // again on every resize
//     scene.Tick();
//     if (renderer.TakeFrameDrawn()) SwapBuffers();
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

    // What the Draw phase runs: draws if needed and says whether it did.
    bool DrawIfChanged();
    // True once after each drawn frame.
    bool TakeFrameDrawn();

private:
    class Frame;
    std::shared_ptr<Frame> _frame; // the Draw phase holds it weakly
};

} // namespace Platform
