#include "platform/linux/SdlVideo.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <string>

namespace Platform {
namespace {

// Drivers that draw into memory only: chosen for a Screen target, they would leave the user with no window.
bool DrawsNowhere(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

constexpr const char* NoDisplayMessage =
    "no display: neither an X11 nor a Wayland display could be reached (is DISPLAY or WAYLAND_DISPLAY set?)";

} // namespace

SdlVideo::SdlVideo(DisplayTarget target) {
    const bool chosenByUser = std::getenv("SDL_VIDEODRIVER") != nullptr;
    if (target == DisplayTarget::Offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (target == DisplayTarget::Screen && !chosenByUser) {
        const bool x11 = std::getenv("DISPLAY") != nullptr;
        const bool wayland = std::getenv("WAYLAND_DISPLAY") != nullptr;
        if (!x11 && !wayland) throw WindowError(WindowFailure::NoDisplay, NoDisplayMessage);
        // Probing for a Wayland display that is not there prints its own complaint; ask only for what is set.
        if (!wayland) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
    // Sleep and the screen saver are the app's to decide (it keeps the screen on while a video plays), and a
    // desktop window should not switch the compositor off.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Touches are read as touches; the mouse events made up from them would count every finger twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw WindowError(WindowFailure::NoDisplay,
                          std::string("no display: ") + SDL_GetError() + " (is DISPLAY or WAYLAND_DISPLAY set?)");
    const char* driver = SDL_GetCurrentVideoDriver();
    if (target == DisplayTarget::Screen && !chosenByUser && (!driver || DrawsNowhere(driver))) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError(WindowFailure::NoDisplay, NoDisplayMessage);
    }
}

SdlVideo::~SdlVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS); }

} // namespace Platform
