/*
 * Turns SDL events into the platform's own window and input events and passes them to the sink at
 * once, dropping those of other windows and those it has no equivalent for. Mouse and touch
 * positions come out in pixels of the drawable, counted from its bottom-left corner, whereas SDL
 * counts from the top. The list of fingers on the glass is the state carried from one event to the
 * next: a landing adds to it, a lift or a loss of focus removes from it, so events must be given
 * in the order they came.
 */
#include "platform/linux/SdlEventTranslator.h"

#include "platform/linux/SdlKeys.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>

namespace Platform {
namespace {

std::optional<MouseButton> ToMouseButton(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Primary;
    case SDL_BUTTON_RIGHT: return MouseButton::Secondary;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    // Further buttons, such as those on the side of a mouse, have no equivalent, and Translate
    // drops their events.
    default: return std::nullopt;
    }
}

} // namespace

// The sizes are asked for anew when a position is converted, so a resize or a change of scale
// needs no notice to this object.
SdlEventTranslator::SdlEventTranslator(std::uint32_t windowId, std::function<Extent()> logicalSize,
                                       std::function<Extent()> drawableSize)
    : _windowId(windowId), _logicalSize(std::move(logicalSize)), _drawableSize(std::move(drawableSize)) {}

void SdlEventTranslator::Translate(const SDL_Event& event, const Sink& sink) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: sink(WindowEvent::Quit); break;
    case SDL_APP_WILLENTERBACKGROUND: sink(WindowEvent::Minimised); break;
    case SDL_APP_DIDENTERFOREGROUND: sink(WindowEvent::Restored); break;
    case SDL_WINDOWEVENT: TranslateWindowEvent(event, sink); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (ForOtherWindow(event.key.windowID)) break;
        const KeyCode key = ToKeyCode(event.key.keysym.sym);
        if (key == KeyCode::Unknown) break;
        // SDL reports a held key as further key-down events with the repeat mark set, so the
        // release is told by the event type and the other two by that mark.
        const KeyAction action = event.type == SDL_KEYUP ? KeyAction::Release
                                 : event.key.repeat      ? KeyAction::Repeat
                                                         : KeyAction::Press;
        sink(InputEvent{KeyEvent{key, action}});
        break;
    }
    case SDL_TEXTINPUT:
        if (!ForOtherWindow(event.text.windowID)) sink(InputEvent{TextEvent{event.text.text}});
        break;
    case SDL_MOUSEMOTION:
        // SDL also makes mouse events out of touches. These are dropped because the same touch
        // arrives as a finger event and would otherwise be seen twice.
        if (event.motion.which == SDL_TOUCH_MOUSEID || ForOtherWindow(event.motion.windowID)) break;
        sink(InputEvent{
            MouseMoveEvent{ToPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y))}});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (event.button.which == SDL_TOUCH_MOUSEID || ForOtherWindow(event.button.windowID)) break;
        const auto button = ToMouseButton(event.button.button);
        if (!button) break;
        // The button event carries no position, so a move to the place of the click goes first;
        // without it the press would count for wherever the pointer was last reported.
        sink(InputEvent{
            MouseMoveEvent{ToPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y))}});
        const auto action = event.type == SDL_MOUSEBUTTONDOWN ? PressAction::Press : PressAction::Release;
        sink(InputEvent{MouseButtonEvent{*button, action}});
        break;
    }
    case SDL_MOUSEWHEEL: {
        if (event.wheel.which == SDL_TOUCH_MOUSEID || ForOtherWindow(event.wheel.windowID)) break;
        // With flipped scrolling SDL gives the values with the opposite sign, so a preciseY of -1
        // is passed on as 1.
        const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        sink(InputEvent{MouseWheelEvent{Vec2(event.wheel.preciseX, event.wheel.preciseY) * sign}});
        break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: TranslateFinger(event, sink); break;
    default: break;
    }
}

void SdlEventTranslator::TranslateWindowEvent(const SDL_Event& event, const Sink& sink) {
    if (ForOtherWindow(event.window.windowID)) return;
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: sink(WindowEvent::Minimised); break;
    // A minimised window may come back straight to its maximised state. Maximising a window that
    // was in view sends Restored as well, so the sink must accept it without a Minimised before
    // it.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: sink(WindowEvent::Restored); break;
    case SDL_WINDOWEVENT_SIZE_CHANGED: sink(WindowEvent::Resized); break;
    case SDL_WINDOWEVENT_EXPOSED: sink(WindowEvent::Exposed); break;
    case SDL_WINDOWEVENT_CLOSE: sink(WindowEvent::CloseRequested); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: sink(InputEvent{FocusEvent{true}}); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The input cancels the touches; a finger whose lift the window then never sees must not keep its id.
        _fingers.clear();
        sink(InputEvent{FocusEvent{false}});
        break;
    default: break;
    }
}

void SdlEventTranslator::TranslateFinger(const SDL_Event& event, const Sink& sink) {
    const auto& finger = event.tfinger;
    // Fingers that the window system made up from the mouse are already seen as the mouse.
    if (finger.touchId == SDL_MOUSE_TOUCHID || ForOtherWindow(finger.windowID)) return;
    const bool landing = event.type == SDL_FINGERDOWN;
    const int id = FingerId(finger.touchId, finger.fingerId, landing);
    if (id < 0) return;
    // Finger positions are fractions of the window, from its top-left corner.
    const Extent drawable = _drawableSize();
    // The height is turned round to count from the bottom: in a drawable of 1920 by 1080 a finger
    // at (0.25, 0.25) lands on (480, 810).
    const Vec2 position(finger.x * static_cast<float>(drawable.width),
                        (1.0f - finger.y) * static_cast<float>(drawable.height));
    const TouchAction action = landing                          ? TouchAction::Began
                               : event.type == SDL_FINGERMOTION ? TouchAction::Moved
                                                                : TouchAction::Ended;
    // The id is given up before the sink hears of the lift, and the next finger to land may get
    // it; this event still carries it.
    if (action == TouchAction::Ended) ReleaseFinger(id);
    sink(InputEvent{TouchEvent{id, action, position}});
}

// Mouse positions come in logical units, which are fewer than pixels on a scaled display. With 800
// by 600 logical and 1600 by 1200 drawable, (100, 50) becomes (200, 1100). A logical size of zero
// leaves the scale at 1 rather than dividing by it.
Vec2 SdlEventTranslator::ToPixels(float x, float y) const {
    const Extent logical = _logicalSize();
    const Extent drawable = _drawableSize();
    const float scaleX = logical.width > 0 ? static_cast<float>(drawable.width) / static_cast<float>(logical.width) : 1;
    const float scaleY =
        logical.height > 0 ? static_cast<float>(drawable.height) / static_cast<float>(logical.height) : 1;
    return {x * scaleX, static_cast<float>(drawable.height) - y * scaleY};
}

// A finger is known by its device and its number together, as two devices may use the same number.
// Returns -1 for one that is to be ignored.
int SdlEventTranslator::FingerId(std::int64_t device, std::int64_t finger, bool landing) {
    const auto known = std::find_if(_fingers.begin(), _fingers.end(),
                                    [&](const Finger& each) { return each.device == device && each.finger == finger; });
    if (known != _fingers.end()) return known->id;
    // A finger first seen moving or lifting landed before the window could see it, and is left out.
    if (!landing) return -1;
    // Takes the smallest id not in use, which keeps the ids small: with 0 and 2 held, the next
    // finger gets 1.
    int id = 0;
    while (std::any_of(_fingers.begin(), _fingers.end(), [id](const Finger& each) { return each.id == id; })) ++id;
    _fingers.push_back({device, finger, id});
    return id;
}

void SdlEventTranslator::ReleaseFinger(int id) {
    std::erase_if(_fingers, [id](const Finger& finger) { return finger.id == id; });
}

} // namespace Platform
