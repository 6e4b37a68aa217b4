/*
 * Get serves the struct's defaults until a GL context answers, then runs Query once and keeps its
 * result for the rest of the process.
 */
#include "platform/render/GraphicsLimits.h"

#include "platform/base/Log.h"
#include "platform/render/Gl.h"

namespace Platform {
namespace {

GraphicsLimits Query() {
    GraphicsLimits limits;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limits.maxTextureSize);
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &limits.maxTextureUnits);
    glGetIntegerv(GL_MAX_VERTEX_ATTRIBS, &limits.maxVertexAttributes);
    // GL writes two values, width then height, so they need an array rather than the separate
    // fields.
    GLint viewport[2] = {limits.maxViewportWidth, limits.maxViewportHeight};
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, viewport);
    limits.maxViewportWidth = viewport[0];
    limits.maxViewportHeight = viewport[1];
    Log::Info("[Render] {} on {}; textures up to {} px, {} units",
              reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)), limits.maxTextureSize, limits.maxTextureUnits);
    return limits;
}

} // namespace

// The reference stays valid, but its values change in place once a context exists; a copy taken
// earlier keeps the defaults.
const GraphicsLimits& GraphicsLimits::Get() {
    static GraphicsLimits limits;
    static bool queried = false;
    // Asked without a context, GL answers nothing; the defaults serve until one exists.
    if (!queried && glGetString(GL_VERSION) != nullptr) {
        limits = Query();
        queried = true;
    }
    return limits;
}

} // namespace Platform
