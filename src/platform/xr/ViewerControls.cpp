/*
 * Lays the controls out once, as the viewer holds the screen, and turns them into framebuffer
 * pixels on each query.
 */
#include "platform/xr/ViewerControls.h"

#include <algorithm>

namespace Platform {

ViewerControls::ViewerControls(int widthPixels, int heightPixels, OutputTurn turn)
    : _width(widthPixels), _height(heightPixels), _turn(turn) {
    const bool turned = turn == OutputTurn::Quarter;
    const float across = static_cast<float>(turned ? heightPixels : widthPixels);
    const float down = static_cast<float>(turned ? widthPixels : heightPixels);
    // For a 1080 x 1920 framebuffer with a quarter turn, down is 1080 and 118.8 is clamped to 112.
    // The close button {0, 968, 112, 112} then becomes {0, 0, 112, 112} in the framebuffer.
    const float side = std::clamp(down * 0.11f, 44.0f, 112.0f);
    _close = {0, down - side, side, side};
    _settings = {across - side, down - side, side, side};
    const float line = std::max(2.0f, down * 0.004f);
    _divider = {across / 2 - line / 2, 0, line, std::max(0.0f, down - side * 1.2f)};
}

Rect ViewerControls::ToFramebuffer(Rect held) const {
    if (_turn == OutputTurn::None) return held;
    // Held (x, y) lies at framebuffer (width - y, x): a quarter turn anticlockwise.
    return {static_cast<float>(_width) - held.y - held.height, held.x, held.height, held.width};
}

} // namespace Platform
