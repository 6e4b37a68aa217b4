#pragma once

#include "platform/input/AttitudeSensor.h"
#include "platform/input/InputEvent.h"
#include "platform/input/Touch.h"

#include <bitset>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Scene;

enum class TextInputMode { Off, On };

// The input state that the scene reads during a frame. The platform posts events as they arrive; they are
// applied together at the start of the next frame (the Input phase), so the state holds still for the whole
// frame. A change and its undoing in one batch (a key pressed and released between two frames, a tap shorter
// than a frame) are both seen: the first in this frame, the second in the next one.
//
// Positions are in pixels of the drawable, from its bottom-left corner, y up. One exists at a time, reachable as
// Current(). Main thread only.
class Input {
public:
    Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;
    ~Input();

    static Input* Current() { return _current; }

    // Applies the queued events in the scene's Input phase. The input must outlive the scene's ticking.
    void Attach(Scene& scene);
    void Post(InputEvent event);
    // Applies what was posted since the last frame; `nowSeconds` is the frame's unscaled time.
    void BeginFrame(double nowSeconds);

    // Fingers down this frame, and those that left since the previous frame, in the order they landed.
    const std::vector<Touch>& Touches() const { return _touches; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch* FindTouch(int id) const;

    // True once a real mouse (not a finger posing as one) has reported anything.
    bool MousePresent() const { return _mousePresent; }
    Vec2 MousePosition() const { return _mousePosition; }
    Vec2 MouseDelta() const { return _mouseDelta; }
    // Wheel steps this frame.
    Vec2 MouseScroll() const { return _mouseScroll; }
    bool MouseButtonHeld(MouseButton button) const { return _buttonsHeld[Index(button)]; }
    bool MouseButtonDown(MouseButton button) const { return _buttonsDown[Index(button)]; }
    bool MouseButtonUp(MouseButton button) const { return _buttonsUp[Index(button)]; }

    bool KeyHeld(KeyCode key) const { return _keysHeld[Index(key)]; }
    bool KeyDown(KeyCode key) const { return _keysDown[Index(key)]; }
    bool KeyUp(KeyCode key) const { return _keysUp[Index(key)]; }
    // Pressed or repeated by the keyboard's auto-repeat this frame, as a text field wants it.
    bool KeyRepeated(KeyCode key) const { return _keysRepeated[Index(key)]; }

    // Named buttons: "Submit" (Return, keypad Enter, Space) and "Cancel" (Escape, Back). Held while any of their
    // keys is; down and up when the first is pressed and the last released. An unknown name throws
    // std::invalid_argument.
    bool ButtonHeld(std::string_view name) const;
    bool ButtonDown(std::string_view name) const;
    bool ButtonUp(std::string_view name) const;
    // Named axes, unsmoothed: "Horizontal" (Left/A -1, Right/D +1) and "Vertical" (Down/S -1, Up/W +1), 0 when
    // both or neither side is held; "Mouse X" and "Mouse Y", the mouse's movement this frame in pixels;
    // "Mouse ScrollWheel", the vertical wheel steps this frame. An unknown name throws std::invalid_argument.
    float AxisRaw(std::string_view name) const;

    // Text typed this frame, in UTF-8.
    const std::string& TypedText() const { return _typedText; }
    // A text field asks for text input while it edits; on a phone this brings up the on-screen keyboard.
    void SetTextInput(TextInputMode mode) { _textInputMode = mode; }
    TextInputMode TextInput() const { return _textInputMode; }

    // Whether the application has the keyboard focus. Losing it releases every key and button and cancels the
    // touches, so nothing stays held while the app cannot see the release.
    bool HasFocus() const { return _focused; }
    // How the device is held, from its accelerometer; Portrait on a device without one.
    DeviceOrientation Orientation() const { return _attitudeSensor->Orientation(); }

    IAttitudeSensor& AttitudeSensor() { return *_attitudeSensor; }
    const IAttitudeSensor& AttitudeSensor() const { return *_attitudeSensor; }
    void SetAttitudeSensor(std::unique_ptr<IAttitudeSensor> sensor);

private:
    enum class Outcome { Applied, Deferred };

    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }
    static size_t Index(MouseButton button) { return static_cast<size_t>(button); }

    void ClearFrameState();
    Outcome Apply(const InputEvent& event, double nowSeconds);
    Outcome ApplyKey(const KeyEvent& event);
    Outcome ApplyMouseButton(const MouseButtonEvent& event);
    Outcome ApplyTouch(const TouchEvent& event, double nowSeconds);
    void BeginTouch(const TouchEvent& event, double nowSeconds);
    void EndTouch(Touch& touch, const TouchEvent& event, double nowSeconds);
    std::vector<InputEvent> ReleasesForFocusLoss() const;
    Touch* FindTouch(int id);

    static inline Input* _current = nullptr;
    std::vector<InputEvent> _queued;
    // Events held back for the next frame because they undo a change made in this one.
    std::vector<InputEvent> _deferred;

    std::vector<Touch> _touches;
    // The last quick tap, so that the next one at about the same place counts on from it.
    Vec2 _lastTapPosition{0};
    double _lastTapSeconds = -1e9;
    int _lastTapCount = 0;

    bool _mousePresent = false;
    Vec2 _mousePosition{0};
    Vec2 _mouseDelta{0};
    Vec2 _mouseScroll{0};
    std::bitset<MouseButtonCount> _buttonsHeld, _buttonsDown, _buttonsUp;
    std::bitset<KeyCodeCount> _keysHeld, _keysDown, _keysUp, _keysRepeated;

    std::string _typedText;
    TextInputMode _textInputMode = TextInputMode::Off;
    // Assumed until the platform says otherwise: a display server need not report the first focus.
    bool _focused = true;
    std::unique_ptr<IAttitudeSensor> _attitudeSensor;
};

} // namespace Platform
