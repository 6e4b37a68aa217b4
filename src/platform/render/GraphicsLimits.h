#pragma once

namespace Platform {

// What the GL context allows, read from it once, on the first call to Get with a context current (the scene
// renderer makes that call when it is built); before that, the minimums every ES 3.0 context offers. Sizes are
// in pixels. Main thread.
struct GraphicsLimits {
    int maxTextureSize = 2048; // the widest and tallest texture
    int maxTextureUnits = 16;  // textures one draw can sample
    int maxVertexAttributes = 16;
    int maxViewportWidth = 2048;
    int maxViewportHeight = 2048;

    static const GraphicsLimits& Get();
};

} // namespace Platform
