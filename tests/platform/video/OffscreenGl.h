#pragma once

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// A hidden window with a current GLES 3.0 context, through SDL's offscreen driver, so that no display is
// needed. Error() is empty when it worked.
class OffscreenGl {
public:
    OffscreenGl(int width, int height);
    ~OffscreenGl();
    OffscreenGl(const OffscreenGl&) = delete;
    OffscreenGl& operator=(const OffscreenGl&) = delete;

    const std::string& Error() const { return _error; }
    // The colour of one pixel of the default framebuffer, from its bottom-left corner.
    static std::array<std::uint8_t, 4> ReadPixel(int x, int y);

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
