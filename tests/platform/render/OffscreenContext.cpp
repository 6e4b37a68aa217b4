#include "OffscreenContext.h"

#include "ResidentLibraries.h"

#include <GLES3/gl3.h>

#include <cstdlib>

OffscreenContext::OffscreenContext(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        _error = SDL_GetError();
        return;
    }
    _initialised = true;
    // Loaded here and never unloaded: the driver frees its caches only when the process ends, so unloading it
    // would leave them as leaks. What remains is SDL's record of the load, which the leak checker is told of.
    SDL_GL_LoadLibrary(nullptr);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    _window.reset(SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) _error = SDL_GetError();
    KeepLoadedLibrariesResident();
}

OffscreenContext::~OffscreenContext() {
    _context.reset();
    _window.reset();
    if (_initialised) SDL_Quit();
}

std::array<std::uint8_t, 4> OffscreenContext::ReadPixel(int x, int y) {
    std::array<std::uint8_t, 4> pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel;
}
