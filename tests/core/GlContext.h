/*
 * Starts SDL video, then makes a window and a GL context, and takes them down in reverse. A test
 * keeps the object alive for as long as it uses GL, and checks Error() first.
 */
#pragma once

// A hidden window with a current GLES 3.0 context, through SDL's offscreen driver, so that textures can be made
// and read without a display. Error() is empty when it worked.

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <string>

class GlContext {
public:
    GlContext() {
        // Must come before SDL_Init, which picks the video driver from it; the 1 replaces a value
        // already set.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            _error = SDL_GetError();
            return;
        }
        _initialised = true;
        SDL_GL_LoadLibrary(nullptr);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        _window.reset(SDL_CreateWindow("core test", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
        if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
        // Covers a failed window as well, since no context is tried without one.
        if (!_context) _error = SDL_GetError();
    }
    ~GlContext() {
        // Reset by hand, because the members' own destructors run only after this body, which
        // would be after SDL_Quit.
        _context.reset();
        _window.reset();
        if (_initialised) SDL_Quit();
    }
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    const std::string& Error() const { return _error; }

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    };
    struct ContextDeleter {
        void operator()(void* context) const { SDL_GL_DeleteContext(context); }
    };

    std::string _error;
    bool _initialised = false;
    std::unique_ptr<SDL_Window, WindowDeleter> _window;
    std::unique_ptr<void, ContextDeleter> _context;
};
