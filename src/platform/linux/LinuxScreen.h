#pragma once

#include "platform/base/WorkerThread.h"
#include "platform/device/Screen.h"
#include "platform/linux/Window.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Platform {

// The screen of a Linux device: full screen through the window, no sleep through the display server's screen
// saver inhibition, and the brightness of the backlight where there is one, set through the login manager's
// session (which lets a user's program set it without root) on a worker so that the main thread never waits for
// the bus. Without a backlight the brightness is only remembered. A brightness changed by the app is given back
// when the screen object goes, as the app quits. Main thread.
class LinuxScreen final : public IScreen {
public:
    struct Backlight {
        std::string name;
        int maximum = 0;
        int value = 0;
    };

    // `backlights` is the folder of the kernel's backlight devices; `busAddress` the bus of the login manager
    // (empty: the system bus).
    explicit LinuxScreen(Window& window, std::filesystem::path backlights = "/sys/class/backlight",
                         std::string busAddress = {});
    ~LinuxScreen() override;

    float Brightness() const override { return _brightness; }
    void SetBrightness(float brightness) override;
    void SetMode(ScreenMode mode) override;
    ScreenMode Mode() const override;
    void SetSleep(ScreenSleep sleep) override;
    float MetresPerPixel() const override;
    // The app cannot ask a Linux display server to turn its picture.
    bool CanRotate() const override { return false; }

    const std::optional<Backlight>& BacklightDevice() const { return _backlight; }
    // The first backlight of the folder, or none.
    static std::optional<Backlight> FindBacklight(const std::filesystem::path& folder);

private:
    void Send(int value);

    Window& _window;
    std::string _busAddress;
    std::optional<Backlight> _backlight;
    float _brightness = 1;
    std::optional<int> _original; // the backlight's value before the app first changed it
    WorkerThread _bus{"Backlight"};
};

} // namespace Platform
