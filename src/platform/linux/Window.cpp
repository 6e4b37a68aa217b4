/*
 * Builds the window in a fixed order: video subsystem, GL attributes, SDL window, context, version
 * check, then up to two background contexts. A failure up to the version check throws a
 * WindowError, and the members already made are released in reverse order; missing background
 * contexts are tolerated and show as null. The other methods ask SDL afresh on each call instead
 * of caching sizes or modes, so they follow changes made by the user or the window system.
 */
#include "platform/linux/Window.h"

#include "platform/base/Log.h"
#include "platform/linux/BackgroundContext.h"
#include "platform/linux/SdlVideo.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstdio>

namespace Platform {
namespace {

// SDL reads these attributes when it creates the window and the context, so they must be set
// before either. The reset clears whatever an earlier window left behind.
void AskForOpenGlEs3() {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// The major version in a version string of the form "OpenGL ES 3.2 Mesa ...", or 0.
int EsMajorVersion(const char* version) {
    int major = 0, minor = 0;
    // Both numbers must be read: "OpenGL ES 3.2 Mesa" gives 3, while a desktop string such as
    // "4.6.0" lacks the prefix and gives 0.
    if (!version || std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) != 2) return 0;
    return major;
}

WindowError NoEs3(const std::string& what) {
    return WindowError(WindowFailure::NoOpenGlEs3, "no OpenGL ES 3.0: " + what);
}

} // namespace

void Window::WindowDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
void Window::ContextDeleter::operator()(void* context) const { SDL_GL_DeleteContext(context); }

Window::Window(const WindowParameters& parameters) : _video(std::make_unique<SdlVideo>(parameters.target)) {
    AskForOpenGlEs3();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (parameters.fullscreen == FullscreenMode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window.reset(SDL_CreateWindow(parameters.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   parameters.logicalSize.width, parameters.logicalSize.height, flags));
    // With no GL library to load, the window itself cannot be made.
    if (!_window) throw NoEs3(std::string("the window could not be created: ") + SDL_GetError());
    _id = SDL_GetWindowID(_window.get());
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) throw NoEs3(std::string("the context could not be created: ") + SDL_GetError());
    // Needs the context to be current, which SDL_GL_CreateContext has just seen to.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // A driver may hand out another version than the one asked for. A null version counts as 0 and
    // throws here, so the log line below always has a string.
    if (EsMajorVersion(version) < 3) throw NoEs3(std::string("the driver gave ") + (version ? version : "nothing"));
    Log::Info("[Window] {} on {}, {}", version, VideoDriver(), reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    _background = BackgroundContext::Open(_window.get(), _context.get());
    // Tried only once the first has opened, so a non-null Compiler() implies a non-null
    // Background().
    if (_background) _compiler = BackgroundContext::Open(_window.get(), _context.get());
}

// Defaulted here because the header only declares SdlVideo and BackgroundContext, and the
// unique_ptr members need the complete types to delete them.
Window::~Window() = default;

IBackgroundGraphics* Window::Background() const { return _background.get(); }
IBackgroundGraphics* Window::Compiler() const { return _compiler.get(); }

Extent Window::LogicalSize() const {
    Extent size;
    SDL_GetWindowSize(_window.get(), &size.width, &size.height);
    return size;
}

Extent Window::DrawableSize() const {
    Extent size;
    SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
}

float Window::DisplayScale() const {
    const Extent logical = LogicalSize();
    // Avoids dividing by zero. Otherwise a drawable 2200 wide in a window 1100 wide gives 2.
    if (logical.width <= 0) return 1;
    return static_cast<float>(DrawableSize().width) / static_cast<float>(logical.width);
}

// SDL wants a terminated string, which a string_view does not promise, hence the copy.
void Window::SetTitle(std::string_view title) { SDL_SetWindowTitle(_window.get(), std::string(title).c_str()); }

void Window::SetFullscreen(FullscreenMode mode) {
    const Uint32 flags = mode == FullscreenMode::Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    // A refusal is only logged; Fullscreen() tells which mode the window is really in.
    if (SDL_SetWindowFullscreen(_window.get(), flags) != 0) Log::Warning("[Window] full screen: {}", SDL_GetError());
}

FullscreenMode Window::Fullscreen() const {
    // This SDL flag includes the bit of SDL_WINDOW_FULLSCREEN, so either kind of full screen
    // counts.
    const bool full = (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    return full ? FullscreenMode::Fullscreen : FullscreenMode::Windowed;
}

void Window::Raise() {
    if ((SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(_window.get());
    SDL_RaiseWindow(_window.get());
}

void Window::Swap() { SDL_GL_SwapWindow(_window.get()); }

void Window::SetSwapInterval(int interval) {
    // Some drivers refuse an interval; the app carries on with the refusal logged.
    if (SDL_GL_SetSwapInterval(interval) != 0) Log::Debug("[Window] swap interval {}: {}", interval, SDL_GetError());
}

// The view points at SDL's own string, so it should not be kept beyond the video subsystem.
std::string_view Window::VideoDriver() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "";
}

} // namespace Platform
