#pragma once

namespace Platform {

class Camera;

// Drawing that joins the scene renderer's frame after the meshes, such as the UI. The renderer calls it on the
// main thread with its GL context current:
//   Prepare          every DrawIfChanged, before it decides whether to draw, so that work which changes the
//                    picture (layout) can still ask for a redraw of this very frame;
//   DrawAfterCamera  after each camera drew its meshes, with the camera's viewport, scissor and depth buffer in
//                    place, for what lies in the scene (world-space panels);
//   TestsDepth       before a camera draws: whether DrawAfterCamera will test the depth of what it draws for it,
//                    for which the camera's depth buffer is cleared first;
//   DrawOverCameras  after every camera, across the whole framebuffer, for what lies over the picture.
// Sizes are in pixels of the framebuffer.
class IRenderOverlay {
public:
    virtual ~IRenderOverlay() = default;
    virtual void Prepare(int width, int height) = 0;
    virtual void DrawAfterCamera(const Camera& camera) = 0;
    virtual bool TestsDepth(const Camera& camera) const = 0;
    virtual void DrawOverCameras(int width, int height) = 0;
};

} // namespace Platform
