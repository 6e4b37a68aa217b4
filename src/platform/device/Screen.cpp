#include "platform/device/Screen.h"

#include <algorithm>

namespace Platform {
namespace {

class RememberingScreen final : public IScreen {
public:
    float Brightness() const override { return _brightness; }
    void SetBrightness(float brightness) override { _brightness = std::clamp(brightness, 0.0f, 1.0f); }
    void SetMode(ScreenMode mode) override { _mode = mode; }
    ScreenMode Mode() const override { return _mode; }
    void SetSleep(ScreenSleep) override {}
    float MetresPerPixel() const override { return 0; }
    bool CanRotate() const override { return false; }

private:
    float _brightness = 1;
    ScreenMode _mode = ScreenMode::Windowed;
};

RememberingScreen fallback;
IScreen* installed = nullptr;

} // namespace

IScreen& Screen::Current() { return installed ? *installed : fallback; }
void Screen::Install(IScreen* screen) { installed = screen; }

} // namespace Platform
