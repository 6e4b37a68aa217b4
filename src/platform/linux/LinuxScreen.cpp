/*
 * Controls the backlight, fullscreen mode and screen saver. The constructor reads the backlight's
 * level from sysfs, but changes go to the login manager over D-Bus, as jobs on a worker, so a slow
 * bus does not hold up the caller. The first change remembers the user's level, and the destructor
 * sends it back.
 */
#include "platform/linux/LinuxScreen.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <gio/gio.h>

namespace Platform {
namespace {

std::optional<int> ReadNumber(const std::filesystem::path& path) {
    std::ifstream file(path);
    long value = -1;
    // The upper bound keeps the cast to int in range. A file that is missing, holds no number or
    // holds a negative one gives none.
    if (!(file >> value) || value < 0 || value > 1'000'000'000) return std::nullopt;
    return static_cast<int>(value);
}

// A wait this long on the bus means the login manager is not answering; the next change tries again.
constexpr int BusTimeoutMilliseconds = 3000;

} // namespace

LinuxScreen::LinuxScreen(Window& window, std::filesystem::path backlights, std::string busAddress)
    : _window(window), _busAddress(std::move(busAddress)), _backlight(FindBacklight(backlights)) {
    if (_backlight && _backlight->maximum > 0)
        _brightness = static_cast<float>(_backlight->value) / static_cast<float>(_backlight->maximum);
}

LinuxScreen::~LinuxScreen() {
    // The worker sends this before it stops, so the user's brightness comes back even as the app quits.
    if (_original && _backlight && *_original != _backlight->value) Send(*_original);
    // Undoes a SetSleep that kept the screen awake, whichever mode was set last.
    SDL_EnableScreenSaver();
}

std::optional<LinuxScreen::Backlight> LinuxScreen::FindBacklight(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::filesystem::path> devices;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) devices.push_back(entry.path());
    // Directory order is unspecified, so sorting makes the choice among several backlights
    // repeatable.
    std::ranges::sort(devices);
    for (const auto& device : devices) {
        const auto maximum = ReadNumber(device / "max_brightness"), value = ReadNumber(device / "brightness");
        // A maximum of 0 would later be a divisor. The level is capped at the maximum, which keeps
        // the brightness worked out from it within 0 to 1.
        if (maximum && value && *maximum > 0)
            return Backlight{device.filename().string(), *maximum, std::min(*value, *maximum)};
    }
    return std::nullopt;
}

void LinuxScreen::SetBrightness(float brightness) {
    // NaN would pass through clamp and has no defined rounding, so a value that is not finite
    // means full brightness. The wanted level is kept even without a backlight.
    _brightness = std::isfinite(brightness) ? std::clamp(brightness, 0.0f, 1.0f) : 1.0f;
    if (!_backlight) return;
    // Never fully dark: a backlight at 0 leaves the user no way to see the screen to undo it.
    const int value = std::max(1, static_cast<int>(std::lround(_brightness * static_cast<float>(_backlight->maximum))));
    // Compared in the backlight's own steps: with a maximum of 255, 0.5 and 0.501 both round to
    // 128, and the second sends nothing.
    if (value == _backlight->value) return;
    // Set once, so later changes do not replace the user's own level.
    if (!_original) _original = _backlight->value;
    // This is the level last sent, not one confirmed: if sending fails, asking for the same level
    // again sends nothing.
    _backlight->value = value;
    Send(value);
}

// The job runs later on another thread, so it takes copies and does not touch this object.
void LinuxScreen::Send(int value) {
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): sent only once a backlight was found
    _bus.Post([name = _backlight->name, value, address = _busAddress] {
        GError* error = nullptr;
        // Either call gives the job a reference of its own, to the shared system bus or to a
        // private connection, which is released at the end.
        GDBusConnection* connection =
            address.empty() ? g_bus_get_sync(G_BUS_TYPE_SYSTEM, nullptr, &error)
                            : g_dbus_connection_new_for_address_sync(
                                  address.c_str(),
                                  static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                    G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                  nullptr, nullptr, &error);
        if (!connection) {
            Log::Warning("[LinuxScreen] No bus for the brightness: {}", error ? error->message : "unknown");
            if (error) g_error_free(error);
            return;
        }
        // The arguments are the subsystem, the device's name in it and the level as an unsigned
        // number. The call takes over the new variant, so only the reply is released here.
        GVariant* reply =
            g_dbus_connection_call_sync(connection, "org.freedesktop.login1", "/org/freedesktop/login1/session/auto",
                                        "org.freedesktop.login1.Session", "SetBrightness",
                                        g_variant_new("(ssu)", "backlight", name.c_str(), static_cast<guint32>(value)),
                                        nullptr, G_DBUS_CALL_FLAGS_NONE, BusTimeoutMilliseconds, nullptr, &error);
        if (reply) {
            g_variant_unref(reply);
        } else {
            Log::Warning("[LinuxScreen] The brightness was not set: {}", error ? error->message : "unknown");
            if (error) g_error_free(error);
        }
        g_object_unref(connection);
    });
}

void LinuxScreen::SetMode(ScreenMode mode) {
    _window.SetFullscreen(mode == ScreenMode::FullScreen ? FullscreenMode::Fullscreen : FullscreenMode::Windowed);
}

// Asks the window instead of remembering SetMode, so a change made elsewhere shows too.
ScreenMode LinuxScreen::Mode() const {
    return _window.Fullscreen() == FullscreenMode::Fullscreen ? ScreenMode::FullScreen : ScreenMode::Windowed;
}

void LinuxScreen::SetSleep(ScreenSleep sleep) {
    if (sleep == ScreenSleep::Never)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

float LinuxScreen::MetresPerPixel() const {
    float dotsPerInch = 0;
    const int display = SDL_GetWindowDisplayIndex(_window.NativeHandle());
    // Written as a negation so that NaN fails as well. 0 means the size is unknown, and callers
    // must check for it before dividing.
    if (display < 0 || SDL_GetDisplayDPI(display, &dotsPerInch, nullptr, nullptr) != 0 || !(dotsPerInch > 0)) return 0;
    // An inch is 0.0254 m, so 96 dots per inch give about 0.000265 m per pixel.
    return 0.0254f / dotsPerInch;
}

} // namespace Platform
