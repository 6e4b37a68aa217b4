#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct SDL_Window;

namespace Platform {

class SdlVideo;
class BackgroundContext;
class IBackgroundGraphics;

// A size in whole units: logical units of the window system, or pixels of the drawable.
struct Extent {
    int width = 0;
    int height = 0;
    bool operator==(const Extent&) const = default;
};

// Where the window goes: a screen of the display server, or an offscreen surface that needs no display (tests).
enum class DisplayTarget { Screen, Offscreen };
enum class FullscreenMode { Windowed, Fullscreen };

struct WindowParameters {
    std::string title = "Talvo Vesk";
    Extent logicalSize{1100, 720};
    DisplayTarget target = DisplayTarget::Screen;
    FullscreenMode fullscreen = FullscreenMode::Windowed;
};

enum class WindowFailure {
    NoDisplay,   // no display server could be reached
    NoOpenGlEs3, // the display has no OpenGL ES 3.0 context to give
};

class WindowError : public std::runtime_error {
public:
    WindowError(WindowFailure failure, const std::string& message) : std::runtime_error(message), _failure(failure) {}
    WindowFailure Failure() const { return _failure; }

private:
    WindowFailure _failure;
};

// The one window of the app, resizable and aware of high-density screens, with an OpenGL ES 3.0 context that
// is current on the main thread for as long as the window lives. Main thread only.
class Window {
public:
    // Throws WindowError when there is no display or no OpenGL ES 3.0.
    explicit Window(const WindowParameters& parameters);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // The window's size in the window system's units, which touch and mouse positions are first given in.
    Extent LogicalSize() const;
    // The default framebuffer's size in pixels.
    Extent DrawableSize() const;
    // Pixels to a logical unit: 1 on an ordinary screen, 2 on a doubled one.
    float DisplayScale() const;

    void SetTitle(std::string_view title);
    void SetFullscreen(FullscreenMode mode);
    FullscreenMode Fullscreen() const;
    // Brings the window to the front, restored if it was minimised, as when the app is started again. The window
    // system has the last word: it may refuse the focus to a program the user did not just turn to.
    void Raise();

    // Shows what was drawn into the default framebuffer since the last swap.
    void Swap();
    // 0 lets a swap return at once; 1 waits for the display's next refresh.
    void SetSwapInterval(int interval);

    std::uint32_t Id() const { return _id; }
    // The display server the window is on, such as "x11", "wayland" or "offscreen".
    std::string_view VideoDriver() const;
    // For code of this folder that talks to the window system directly.
    SDL_Window* NativeHandle() const { return _window.get(); }
    // The context beside the window's for work that would stall a frame; null where the driver has none.
    IBackgroundGraphics* Background() const;
    // A second such context, for warming programs up; null where the driver has none.
    IBackgroundGraphics* Compiler() const;

private:
    struct WindowDeleter {
        void operator()(SDL_Window* window) const;
    };
    struct ContextDeleter {
        void operator()(void* context) const;
    };

    // Declared first, so that the video subsystem outlives the window and context built on it.
    std::unique_ptr<SdlVideo> _video;
    std::unique_ptr<SDL_Window, WindowDeleter> _window;
    std::unique_ptr<void, ContextDeleter> _context;
    std::unique_ptr<BackgroundContext> _background; // after the context it shares with, so it goes first
    std::unique_ptr<BackgroundContext> _compiler;
    std::uint32_t _id = 0;
};

} // namespace Platform
