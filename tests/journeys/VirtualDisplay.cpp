#include "VirtualDisplay.h"

// Kept out of the header: the window system's headers define names such as None and Status as macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

std::optional<std::array<std::uint8_t, 3>> ScreenPixel(const std::string& display, int x, int y) {
    Display* connection = XOpenDisplay(display.c_str());
    if (!connection) return std::nullopt;
    std::optional<std::array<std::uint8_t, 3>> colour;
    if (XImage* image = XGetImage(connection, DefaultRootWindow(connection), x, y, 1, 1, AllPlanes, ZPixmap)) {
        const unsigned long pixel = XGetPixel(image, 0, 0);
        colour = std::array<std::uint8_t, 3>{static_cast<std::uint8_t>((pixel >> 16) & 0xFF),
                                             static_cast<std::uint8_t>((pixel >> 8) & 0xFF),
                                             static_cast<std::uint8_t>(pixel & 0xFF)};
        XDestroyImage(image);
    }
    XCloseDisplay(connection);
    return colour;
}
