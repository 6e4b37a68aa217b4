/*
 * Holds the screen state that needs computing or checking: sizes and insets are limited as they
 * come in, and the safe area and orientation are derived from them on each call. The installed
 * IScreen is separate and takes no part in those calculations.
 */
#include "platform/device/Screen.h"

#include <algorithm>

namespace Platform {
namespace {

class RememberingScreen final : public IScreen {
public:
    float Brightness() const override { return _brightness; }
    // Out-of-range requests are limited, so 1.5 is remembered as 1.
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

// At least one pixel each way, so that a minimised window cannot lead to a division by zero in an
// aspect ratio.
void Screen::SetSize(Vec2 pixels) { _size = Vec2(std::max(pixels.x, 1.0f), std::max(pixels.y, 1.0f)); }

void Screen::SetInsets(float left, float right, float top, float bottom) {
    _insets[0] = std::max(left, 0.0f);
    _insets[1] = std::max(right, 0.0f);
    _insets[2] = std::max(top, 0.0f);
    _insets[3] = std::max(bottom, 0.0f);
}

// The origin is the left and bottom inset, as y runs upwards. A 1080 by 2400 screen with 100 at
// the top and 60 at the bottom gives (0, 60, 1080, 2240). Insets larger than the screen give a
// size of zero, never a negative one.
Rect Screen::SafeArea() {
    const float width = std::max(_size.x - _insets[0] - _insets[1], 0.0f);
    const float height = std::max(_size.y - _insets[2] - _insets[3], 0.0f);
    return {_insets[0], _insets[3], width, height};
}

ScreenOrientation Screen::Orientation() {
    // A square counts as portrait.
    return _size.y >= _size.x ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

// The indices must match those the four setters write.
bool Screen::AutorotateAllowed(ScreenOrientation orientation) {
    switch (orientation) {
    case ScreenOrientation::Portrait: return _autorotate[0];
    case ScreenOrientation::PortraitUpsideDown: return _autorotate[1];
    case ScreenOrientation::LandscapeLeft: return _autorotate[2];
    case ScreenOrientation::LandscapeRight: return _autorotate[3];
    default: return false;
    }
}

} // namespace Platform
