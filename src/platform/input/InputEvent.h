#pragma once

#include "platform/base/Math.h"
#include "platform/input/KeyCode.h"

#include <string>
#include <variant>

namespace Platform {

// What the platform reports, queued by Input::Post and applied at the start of the next frame. Positions are
// in pixels of the drawable, from its bottom-left corner, y up.

enum class MouseButton { Primary, Secondary, Middle };
inline constexpr int MouseButtonCount = 3;

enum class PressAction { Press, Release };
enum class KeyAction { Press, Release, Repeat };
enum class TouchAction { Began, Moved, Ended, Canceled };

struct KeyEvent {
    KeyCode key = KeyCode::Unknown;
    KeyAction action = KeyAction::Press;
};
struct MouseMoveEvent {
    Vec2 position{0};
};
// Where the pointer is comes in a move before the press: a release held back for the next frame must not move
// the pointer back to where it was.
struct MouseButtonEvent {
    MouseButton button = MouseButton::Primary;
    PressAction action = PressAction::Press;
};
// Wheel steps; y is positive away from the user, x positive to the right.
struct MouseWheelEvent {
    Vec2 steps{0};
};
struct TouchEvent {
    int id = 0;
    TouchAction action = TouchAction::Began;
    Vec2 position{0};
};
// Text typed, in UTF-8, after the keyboard layout and any input method have composed it.
struct TextEvent {
    std::string text;
};
struct FocusEvent {
    bool focused = true;
};

using InputEvent =
    std::variant<KeyEvent, MouseMoveEvent, MouseButtonEvent, MouseWheelEvent, TouchEvent, TextEvent, FocusEvent>;

} // namespace Platform
