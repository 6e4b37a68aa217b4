#pragma once

#include "platform/base/Math.h"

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

// How the screen is turned, as the app asks for it or as it is.
enum class ScreenOrientation { Unknown = 0, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// The screen the app draws on: its size in pixels, the safe area clear of notches and rounded corners, and the
// orientation policy the app asks for. On a desktop the window is the screen: the safe area is all of it, the
// orientation follows its shape, and the app's orientation requests are kept (for a phone's window system) but
// never change the window the user sized. Main thread.
class Screen {
public:
    // The system's side of the screen as the program installed it at start-up; until then one that only
    // remembers what it was told. Not owned: it must outlive its use; null goes back to the remembering one.
    static IScreen& Current();
    static void Install(IScreen* screen);

    // Pixels of the drawable; the window layer reports each change.
    static Vec2 Size() { return _size; }
    static void SetSize(Vec2 pixels);
    // In pixels, y = 0 at the bottom of the screen; the whole screen unless the system reports insets.
    static Rect SafeArea();
    // Insets in pixels (left, right, top, bottom), as the system reports them; none on a desktop.
    static void SetInsets(float left, float right, float top, float bottom);
    // The orientation the screen is in, from the window's shape: the system tells it no other way here.
    static ScreenOrientation Orientation();

    // The app's policy: which orientations auto-rotation may turn to, and the orientation asked for.
    static void SetAutorotateToPortrait(bool allowed) { _autorotate[0] = allowed; }
    static void SetAutorotateToPortraitUpsideDown(bool allowed) { _autorotate[1] = allowed; }
    static void SetAutorotateToLandscapeLeft(bool allowed) { _autorotate[2] = allowed; }
    static void SetAutorotateToLandscapeRight(bool allowed) { _autorotate[3] = allowed; }
    static bool AutorotateAllowed(ScreenOrientation orientation);
    static void RequestOrientation(ScreenOrientation orientation) { _requestedOrientation = orientation; }
    static ScreenOrientation RequestedOrientation() { return _requestedOrientation; }

private:
    static inline Vec2 _size{1, 1};
    static inline float _insets[4] = {0, 0, 0, 0};
    static inline ScreenOrientation _requestedOrientation = ScreenOrientation::Unknown;
    static inline bool _autorotate[4] = {true, true, true, true};
};

} // namespace Platform
