#pragma once

namespace Platform {

enum class ScreenMode { Windowed, FullScreen };
// Whether the system may blank the screen and sleep while the app is idle.
enum class ScreenSleep { Allowed, Never };

// The screen the app shows on. Brightness runs from 0 to 1. Setters return at once; the system may apply them a
// moment later. Main thread only.
class IScreen {
public:
    virtual ~IScreen() = default;
    virtual float Brightness() const = 0;
    virtual void SetBrightness(float brightness) = 0;
    virtual void SetMode(ScreenMode mode) = 0;
    virtual ScreenMode Mode() const = 0;
    virtual void SetSleep(ScreenSleep sleep) = 0;
    // The size of one pixel of the drawable, in metres; 0 when the system does not say.
    virtual float MetresPerPixel() const = 0;
    // Whether the system turns the picture when the device is turned on its side.
    virtual bool CanRotate() const = 0;
};

// The screen as the program installed it at start-up; until then one that only remembers what it was told.
class Screen {
public:
    static IScreen& Current();
    // Not owned: it must outlive its use. Null goes back to the remembering one.
    static void Install(IScreen* screen);
};

} // namespace Platform
