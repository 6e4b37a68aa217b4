#pragma once

#include "platform/base/Math.h"
#include "platform/xr/ViewerLayout.h"

namespace Platform {

// The viewer's own controls on the screen: a close button in the top-left corner and a settings button in the
// top-right one, as the viewer holds the screen, and the line between the eyes. Their places in framebuffer
// pixels from its bottom-left corner, for drawing and for hit tests alike. Any thread.
class ViewerControls {
public:
    ViewerControls(int widthPixels, int heightPixels, OutputTurn turn);

    // Squares of at least a finger's width, bounded so they never reach into the middle of an eye's view.
    Rect CloseButton() const { return ToFramebuffer(_close); }
    Rect SettingsButton() const { return ToFramebuffer(_settings); }
    // The divider between the eyes, from the bottom edge to just below the buttons.
    Rect Divider() const { return ToFramebuffer(_divider); }
    // True when the press lands on a button; it is then no trigger.
    bool OnButton(Vec2 pixels) const { return CloseButton().Contains(pixels) || SettingsButton().Contains(pixels); }

private:
    // Rectangles are kept as the viewer holds the screen, its long side across.
    Rect ToFramebuffer(Rect held) const;

    int _width, _height;
    OutputTurn _turn;
    Rect _close, _settings, _divider;
};

} // namespace Platform
